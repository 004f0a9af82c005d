#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/text_table.h"
#include "platform/message_box.h"
#include "platform/registry.h"
#include "resources/templates/game_dialog_templates.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_folder.h"

// Every app test runs in a folder of its own, which is also the current
// directory (the game opens its files there) and holds the settings home.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folder.Enter("quorvane_app");
        Dir = Folder.Path();
        TextTable::Clear();
        RegisterGameDialogTemplates();
    }

    void TearDown() override
    {
        Folder.Leave();
        TextTable::Clear();
    }

    std::filesystem::path KeyFile() const { return Dir / "config" / "Zeltrimo" / "Quorvane.conf"; }

    // What the installation does: an empty settings file.
    void InstallKey() const
    {
        std::filesystem::remove(KeyFile());
        std::filesystem::create_directories(KeyFile().parent_path());
        std::ofstream(KeyFile()).flush();
    }

    void Store(const char* name, const std::vector<BYTE>& bytes) const
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zeltrimo\\Quorvane", 0, KEY_WRITE, &key), ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueEx(key, name, 0, REG_BINARY, bytes.data(), DWORD(bytes.size())), ERROR_SUCCESS);
        RegCloseKey(key);
    }

    std::optional<std::vector<BYTE>> Query(const char* name) const
    {
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Zeltrimo\\Quorvane", 0, KEY_READ, &key) != ERROR_SUCCESS)
            return std::nullopt;
        std::vector<BYTE> bytes(64);
        DWORD size = DWORD(bytes.size());
        const bool found = RegQueryValueEx(key, name, nullptr, nullptr, bytes.data(), &size) == ERROR_SUCCESS;
        RegCloseKey(key);
        if (!found)
            return std::nullopt;
        bytes.resize(size);
        return bytes;
    }

    // A language file whose entry k reads "text k", written as data00N.mai.
    static void WriteNumberedLanguage(int language)
    {
        std::string bytes;
        for (int k = 0; k < TextTable::Entries; ++k) {
            const std::string text = "text " + std::to_string(k);
            char length[8];
            std::snprintf(length, sizeof length, "%03zu", text.size() + 1);
            bytes += length + text + "\n";
        }
        std::ofstream(TextTable::FileName(language), std::ios::binary) << bytes;
    }

    static void LoadNumberedTexts()
    {
        WriteNumberedLanguage(1);
        ASSERT_TRUE(TextTable::Load(1));
    }

    // The message boxes asked for in this test (the test main records them).
    static const std::vector<TMessageBoxCall>& Boxes() { return testsupport::MessageBoxes(); }

    std::filesystem::path Dir;

private:
    testsupport::TTestFolder Folder;
};
