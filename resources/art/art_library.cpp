// The art reaches every executable through the resource object library that
// qt_add_resources attaches to quorvane_art (an archive member nobody refers to
// would be dropped by the linker). A static library still needs one source file
// of its own, and this is it: it holds no code.
