#include "platform/registry.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A handle is one open key: the settings file it stands for and the rights it
// was opened with. The root has no file.
struct TRegistryKey {
    std::vector<std::string> Path;  // key names below HKEY_CURRENT_USER
    std::string File;
    REGSAM Access = 0;
};

namespace {

TRegistryKey CurrentUserRoot;

// Every handle handed out and not yet closed, so a stale or foreign handle
// gives ERROR_INVALID_HANDLE instead of touching freed memory.
std::mutex OpenKeysLock;
std::set<const TRegistryKey*> OpenKeys;

// One write at a time within the program, so two handles writing at once do
// not each replace the file with their own reading of it.
std::mutex WriteLock;

bool IsRoot(HKEY key) { return key == &CurrentUserRoot; }

bool IsOpen(HKEY key)
{
    if (IsRoot(key))
        return true;
    std::lock_guard guard(OpenKeysLock);
    return OpenKeys.count(key) != 0;
}

// A settings file holds at most this much; anything larger is not ours.
constexpr std::size_t MaxFileSize = 1 << 20;

struct TValue {
    std::string Name;
    DWORD Type = REG_BINARY;
    std::vector<BYTE> Data;
};

bool SameName(std::string_view a, std::string_view b)
{
    // Value names compare without regard to case, as in the registry; only
    // ASCII letters are folded.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::filesystem::path ConfigHome()
{
    // The XDG rule: a relative or empty XDG_CONFIG_HOME is ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::filesystem::path(home) / ".config";
    return {};
}

// Splits a backslash-separated key path; false for an empty name in the
// middle or a name that could leave the settings folder.
bool SplitKeyPath(const char* subKey, std::vector<std::string>& names)
{
    if (!subKey || !*subKey)
        return true;
    std::string_view rest(subKey);
    while (true) {
        std::size_t cut = rest.find('\\');
        std::string_view name = rest.substr(0, cut);
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
            return false;
        names.emplace_back(name);
        if (cut == std::string_view::npos)
            return true;
        rest.remove_prefix(cut + 1);
    }
}

// Software\A\B lives in <config home>/A/B.conf; any other key has no home.
std::string KeyFile(const std::vector<std::string>& path)
{
    if (path.size() < 2 || !SameName(path[0], "Software"))
        return {};
    std::filesystem::path file = ConfigHome();
    if (file.empty())
        return {};
    for (std::size_t i = 1; i < path.size(); ++i)
        file /= path[i];
    file += ".conf";
    return file.string();
}

// --- the file format: see platform/README-services.md ---

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void SkipBlanks(std::string_view& s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
}

bool ParseQuotedName(std::string_view& s, std::string& name)
{
    if (s.empty() || s.front() != '"')
        return false;
    s.remove_prefix(1);
    while (!s.empty() && s.front() != '"') {
        char c = s.front();
        s.remove_prefix(1);
        if (c != '\\') {
            name += c;
            continue;
        }
        if (s.empty())
            return false;
        char e = s.front();
        s.remove_prefix(1);
        if (e == '\\' || e == '"') {
            name += e;
        } else if (e == 'x' && s.size() >= 2 && HexDigit(s[0]) >= 0 && HexDigit(s[1]) >= 0) {
            name += static_cast<char>(HexDigit(s[0]) * 16 + HexDigit(s[1]));
            s.remove_prefix(2);
        } else {
            return false;
        }
    }
    if (s.empty())
        return false;
    s.remove_prefix(1);
    return true;
}

bool ParseType(std::string_view& s, DWORD& type)
{
    if (s.substr(0, 3) != "hex")
        return false;
    s.remove_prefix(3);
    type = REG_BINARY;
    if (!s.empty() && s.front() == '(') {
        s.remove_prefix(1);
        std::uint64_t number = 0;
        std::size_t digits = 0;
        while (!s.empty() && s.front() >= '0' && s.front() <= '9' && digits < 10) {
            number = number * 10 + static_cast<unsigned>(s.front() - '0');
            s.remove_prefix(1);
            ++digits;
        }
        if (digits == 0 || number > 0xFFFFFFFFu || s.empty() || s.front() != ')')
            return false;
        s.remove_prefix(1);
        type = static_cast<DWORD>(number);
    }
    if (s.empty() || s.front() != ':')
        return false;
    s.remove_prefix(1);
    return true;
}

bool ParseBytes(std::string_view s, std::vector<BYTE>& data)
{
    SkipBlanks(s);
    if (s.empty())
        return true;
    while (true) {
        SkipBlanks(s);
        if (s.size() < 2 || HexDigit(s[0]) < 0 || HexDigit(s[1]) < 0)
            return false;
        data.push_back(static_cast<BYTE>(HexDigit(s[0]) * 16 + HexDigit(s[1])));
        s.remove_prefix(2);
        SkipBlanks(s);
        if (s.empty())
            return true;
        if (s.front() != ',')
            return false;
        s.remove_prefix(1);
    }
}

// One line: "name"=hex:01,02 or "name"=hex(4):01,00,00,00.
bool ParseValueLine(std::string_view line, TValue& value)
{
    SkipBlanks(line);
    if (!ParseQuotedName(line, value.Name))
        return false;
    SkipBlanks(line);
    if (line.empty() || line.front() != '=')
        return false;
    line.remove_prefix(1);
    SkipBlanks(line);
    return ParseType(line, value.Type) && ParseBytes(line, value.Data);
}

std::optional<std::vector<TValue>> ParseFile(std::string_view text)
{
    std::vector<TValue> values;
    while (!text.empty()) {
        std::size_t cut = text.find('\n');
        std::string_view line = text.substr(0, cut);
        text.remove_prefix(cut == std::string_view::npos ? text.size() : cut + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::string_view content = line;
        SkipBlanks(content);
        if (content.empty() || content.front() == ';' || content.front() == '#')
            continue;
        TValue value;
        if (!ParseValueLine(content, value))
            return std::nullopt;
        for (const TValue& known : values)
            if (SameName(known.Name, value.Name))
                return std::nullopt;
        values.push_back(std::move(value));
    }
    return values;
}

std::string QuoteName(const std::string& name)
{
    static const char digits[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (u < 0x20 || u == 0x7f) {
            quoted += "\\x";
            quoted += digits[u >> 4];
            quoted += digits[u & 15];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string FormatFile(const std::vector<TValue>& values)
{
    static const char digits[] = "0123456789abcdef";
    std::string text = "; Quorvane settings: one value per line, \"name\"=hex:bytes\n";
    for (const TValue& value : values) {
        text += QuoteName(value.Name);
        text += value.Type == REG_BINARY ? "=hex:" : "=hex(" + std::to_string(value.Type) + "):";
        for (std::size_t i = 0; i < value.Data.size(); ++i) {
            if (i)
                text += ',';
            text += digits[value.Data[i] >> 4];
            text += digits[value.Data[i] & 15];
        }
        text += '\n';
    }
    return text;
}

// --- reading and replacing the file ---

LSTATUS ReadFile(const std::string& file, std::string& text)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED;
    LSTATUS status = ERROR_SUCCESS;
    char buffer[4096];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            status = ERROR_ACCESS_DENIED;
            break;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > MaxFileSize) {
            status = ERROR_REGISTRY_CORRUPT;
            break;
        }
    }
    ::close(fd);
    return status;
}

LSTATUS LoadValues(const std::string& file, std::vector<TValue>& values)
{
    std::string text;
    if (LSTATUS status = ReadFile(file, text); status != ERROR_SUCCESS)
        return status;
    std::optional<std::vector<TValue>> parsed = ParseFile(text);
    if (!parsed)
        return ERROR_REGISTRY_CORRUPT;
    values = std::move(*parsed);
    return ERROR_SUCCESS;
}

bool WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Writes the whole text into a temporary file beside the settings file,
// flushes it to disk and renames it over the old one: a reader (or a crash)
// sees either the old file or the new one, never a mixture.
LSTATUS ReplaceFile(const std::string& file, const std::string& text)
{
    std::error_code error;
    std::filesystem::path target = std::filesystem::canonical(file, error);  // write through a symlink
    if (error)
        return ERROR_KEY_DELETED;
    struct stat old{};
    if (::stat(target.c_str(), &old) != 0)
        return ERROR_KEY_DELETED;

    // Built up in steps: GCC 12 at -O3 sees a false overlap in "." + name (-Wrestrict).
    std::string tempName = ".";
    tempName += target.filename().string();
    tempName += ".XXXXXX";
    std::string temp = (target.parent_path() / tempName).string();
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return ERROR_ACCESS_DENIED;
    bool written = ::fchmod(fd, old.st_mode & 07777) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return ERROR_WRITE_FAULT;
    }
    // The rename itself must reach the disk too.
    int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return ERROR_SUCCESS;
}

}  // namespace

const HKEY HKEY_CURRENT_USER = &CurrentUserRoot;

LSTATUS RegOpenKeyEx(HKEY key, const char* subKey, DWORD options, REGSAM desired, HKEY* result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (!key || !IsOpen(key))
        return ERROR_INVALID_HANDLE;
    if (options != 0)
        return ERROR_INVALID_PARAMETER;

    std::vector<std::string> path = key->Path;
    if (!SplitKeyPath(subKey, path))
        return ERROR_FILE_NOT_FOUND;
    if (!key->File.empty() && path.size() != key->Path.size())
        return ERROR_FILE_NOT_FOUND;  // a settings file holds values, not further keys
    std::string file = KeyFile(path);
    if (file.empty())
        return ERROR_FILE_NOT_FOUND;

    // The key exists when its file exists and reads as a settings file.
    std::vector<TValue> values;
    if (LSTATUS status = LoadValues(file, values); status != ERROR_SUCCESS)
        return status;

    auto* opened = new TRegistryKey{std::move(path), std::move(file), desired};
    {
        std::lock_guard guard(OpenKeysLock);
        OpenKeys.insert(opened);
    }
    *result = opened;
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueEx(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                        DWORD* dataSize)
{
    if (!key || !IsOpen(key))
        return ERROR_INVALID_HANDLE;
    if (reserved || (data && !dataSize))
        return ERROR_INVALID_PARAMETER;
    if (IsRoot(key))
        return ERROR_FILE_NOT_FOUND;
    if (!(key->Access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;

    std::vector<TValue> values;
    if (LSTATUS status = LoadValues(key->File, values); status != ERROR_SUCCESS)
        return status == ERROR_FILE_NOT_FOUND ? ERROR_KEY_DELETED : status;
    std::string_view name = valueName ? valueName : "";
    for (const TValue& value : values) {
        if (!SameName(value.Name, name))
            continue;
        if (type)
            *type = value.Type;
        if (!dataSize)
            return ERROR_SUCCESS;
        DWORD room = *dataSize;
        *dataSize = static_cast<DWORD>(value.Data.size());
        if (!data)
            return ERROR_SUCCESS;
        if (room < value.Data.size())
            return ERROR_MORE_DATA;
        if (!value.Data.empty())
            std::memcpy(data, value.Data.data(), value.Data.size());
        return ERROR_SUCCESS;
    }
    return ERROR_FILE_NOT_FOUND;
}

LSTATUS RegSetValueEx(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data,
                      DWORD dataSize)
{
    if (!key || !IsOpen(key))
        return ERROR_INVALID_HANDLE;
    if (reserved != 0 || (!data && dataSize != 0))
        return ERROR_INVALID_PARAMETER;
    if (IsRoot(key))
        return ERROR_ACCESS_DENIED;
    if (!(key->Access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;

    // Read the file again rather than trusting what was there at opening, so
    // writes through two handles both survive.
    std::lock_guard guard(WriteLock);
    std::vector<TValue> values;
    if (LSTATUS status = LoadValues(key->File, values); status != ERROR_SUCCESS)
        return status == ERROR_FILE_NOT_FOUND ? ERROR_KEY_DELETED : status;
    std::string name = valueName ? valueName : "";
    TValue* slot = nullptr;
    for (TValue& value : values)
        if (SameName(value.Name, name))
            slot = &value;
    if (!slot) {
        values.push_back(TValue{name, type, {}});
        slot = &values.back();
    }
    slot->Type = type;
    slot->Data.assign(data, data + dataSize);
    return ReplaceFile(key->File, FormatFile(values));
}

LSTATUS RegCloseKey(HKEY key)
{
    if (IsRoot(key))
        return ERROR_SUCCESS;
    {
        std::lock_guard guard(OpenKeysLock);
        if (!key || OpenKeys.erase(key) == 0)
            return ERROR_INVALID_HANDLE;
    }
    delete key;
    return ERROR_SUCCESS;
}
