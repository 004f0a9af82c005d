cmake_minimum_required(VERSION 3.20)

# Reads every #include "folder/..." of the game's folders and fails on any that
# goes against the direction of the layers:
#
#   platform <- board <- rules, ai, net <- screen <- app, dialogs <- resources, tools
#
# A folder includes its own headers and those of the folders below it; rules,
# ai and net sit side by side (ai weighs with the rules and net replays them,
# so both may include rules, and nothing below screen includes ai or net).
#
#   cmake -DSOURCE_DIR=<repository> -P check_layers.cmake
#
# STALE_EXCEPTIONS=OFF skips the check that every exception is still needed
# (for trees that are not the game's, such as the test's own fixture).

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
if(NOT DEFINED STALE_EXCEPTIONS)
    set(STALE_EXCEPTIONS ON)
endif()

set(FOLDERS platform board rules ai net screen app dialogs resources tools)

set(MAY_INCLUDE_platform "")
set(MAY_INCLUDE_board platform)
set(MAY_INCLUDE_rules platform board)
set(MAY_INCLUDE_ai platform board rules)
set(MAY_INCLUDE_net platform board rules)
set(MAY_INCLUDE_screen platform board rules ai net)
set(MAY_INCLUDE_app platform board rules ai net screen dialogs)
set(MAY_INCLUDE_dialogs platform board rules ai net screen app)
set(MAY_INCLUDE_resources platform board rules ai net screen app dialogs tools)
set(MAY_INCLUDE_tools platform board rules ai net screen app dialogs resources)

# The includes against the direction that the game's own classes call for, as
# "file>header", each with its reason. Nothing else may go upwards.
set(EXCEPTIONS
    # The work zone is the application object's client window: it is made with
    # it (its App), takes its menu texts and caption from the text table,
    # answers F1 with the application's help command and reads the settings
    # the board follows ("Play sounds", "Show cells", "Magnet mouse").
    "screen/work_zone.cpp>app/lumo_applic.h"
    "screen/work_zone.cpp>app/text_ids.h"
    "screen/work_zone.cpp>app/text_table.h"
    # The game menu's items are texts of the text table, and their commands
    # the application's.
    "screen/game_menu.cpp>app/command_ids.h"
    "screen/game_menu.cpp>app/text_ids.h"
    "screen/game_menu.cpp>app/text_table.h"
    # The trace cuts its lines where the texts are cut, on a character boundary.
    "screen/trace_log.cpp>app/utf8_cut.h"
    # The program's entry point registers the dialog templates, which are data
    # built on the dialogs' control numbers.
    "app/main.cpp>resources/templates/game_dialog_templates.h"
)

set(checked 0)
set(broken 0)
set(used "")
foreach(folder IN LISTS FOLDERS)
    file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
            string(REGEX MATCH "^[^/]+" top "${header}")
            if(NOT top IN_LIST FOLDERS OR top STREQUAL folder)
                continue()
            endif()
            math(EXPR checked "${checked} + 1")
            if(top IN_LIST MAY_INCLUDE_${folder})
                continue()
            endif()
            if("${source}>${header}" IN_LIST EXCEPTIONS)
                list(APPEND used "${source}>${header}")
                continue()
            endif()
            message(SEND_ERROR "${source} -> ${header}: ${folder}/ may not include ${top}/")
            math(EXPR broken "${broken} + 1")
        endforeach()
    endforeach()
endforeach()

if(STALE_EXCEPTIONS)
    foreach(exception IN LISTS EXCEPTIONS)
        if(NOT exception IN_LIST used)
            message(SEND_ERROR "the exception ${exception} is no longer needed: take it off the list")
            math(EXPR broken "${broken} + 1")
        endif()
    endforeach()
endif()

if(checked EQUAL 0)
    message(FATAL_ERROR "no include between folders found under ${SOURCE_DIR}")
endif()
if(broken GREATER 0)
    message(FATAL_ERROR "${broken} of ${checked} includes between folders go against the layers")
endif()
message(STATUS "${checked} includes between folders follow the layers")
