#pragma once

// The program's module: where its named resources live. There is one, the
// executable itself; the constructors that take a module accept null for it.
class TModule {
public:
    TModule() = default;
    TModule(const TModule&) = delete;
    TModule& operator=(const TModule&) = delete;
    virtual ~TModule() = default;

    // The program's own module (the application object once one exists).
    static TModule* Program();
};
