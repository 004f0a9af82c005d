#include "platform/resources.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QFileInfo>
#include <QResource>
#include <QString>

// Resources live in the Qt resource system under :/res/<NAME>. A resource that
// rcc stored compressed is unpacked once and the copy kept for the rest of the
// run, so that every caller gets bytes with a stable address.
namespace {

struct TEntry {
    QByteArray Unpacked;  // empty when the embedded bytes are used in place
    TResource Bytes;
};

std::mutex Lock;
std::map<std::string, TEntry, std::less<>> ByName;
struct TNamed {
    std::string Name;
    std::size_t Size;
};
std::map<const void*, TNamed> NameByAddress;

bool IsPlainName(std::string_view name)
{
    // A name is one entry of the res/ folder: no path separators, no dot
    // segments, nothing that could reach other embedded files.
    return !name.empty() && name.find('/') == std::string_view::npos && name != "." && name != "..";
}

}  // namespace

TResource FindResource(const char* name)
{
    if (!name || !IsPlainName(name))
        return {};
    std::lock_guard guard(Lock);
    if (auto known = ByName.find(std::string_view(name)); known != ByName.end())
        return known->second.Bytes;

    QString path = QStringLiteral(":/res/") + QString::fromUtf8(name);
    QResource resource(path);
    if (!resource.isValid() || !QFileInfo(path).isFile())
        return {};
    TEntry entry;
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        entry.Bytes = {resource.data(), static_cast<std::size_t>(resource.size())};
    } else {
        entry.Unpacked = resource.uncompressedData();
        if (entry.Unpacked.isNull())
            return {};
        entry.Bytes = {entry.Unpacked.constData(), static_cast<std::size_t>(entry.Unpacked.size())};
    }
    if (!entry.Bytes.Data)
        return {};
    auto stored = ByName.emplace(name, std::move(entry)).first;
    // The QByteArray moved into the map keeps its buffer, but read the address
    // from the stored entry all the same.
    TEntry& kept = stored->second;
    if (!kept.Unpacked.isNull())
        kept.Bytes.Data = kept.Unpacked.constData();
    NameByAddress.emplace(kept.Bytes.Data, TNamed{stored->first, kept.Bytes.Size});
    return kept.Bytes;
}

TResource FindTwiceResource(const char* name)
{
    return name ? FindResource((std::string(name) + "@2x").c_str()) : TResource{};
}

const char* ResourceNameOf(const void* data, std::size_t* size)
{
    if (!data)
        return nullptr;
    std::lock_guard guard(Lock);
    auto found = NameByAddress.find(data);
    if (found == NameByAddress.end())
        return nullptr;
    if (size)
        *size = found->second.Size;
    return found->second.Name.c_str();
}
