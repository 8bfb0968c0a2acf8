#include "engine/gltf/File.h"

#include "engine/gltf/Decoding.h"

#include <QtEndian>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include <thread>

namespace Engine::Gltf {
namespace {

constexpr qsizetype HeaderSize = 12;
constexpr qsizetype ChunkHeaderSize = 8;
constexpr std::size_t DeepestJson = 128;
constexpr std::size_t MostExternalFiles = 4096;
/// Below this, a thread of their own costs more than it gains.
constexpr std::size_t NodesForAThread = 1000;

bool IsSupported(const QString& extension)
{
    static const QStringList supported{"EXT_meshopt_compression", "EXT_texture_webp",      "KHR_draco_mesh_compression",
                                       "KHR_lights_punctual",     "KHR_mesh_quantization", "KHR_texture_basisu",
                                       "KHR_texture_transform"};
    return supported.contains(extension) || extension.startsWith("KHR_materials_");
}

} // namespace

File::File(QByteArray content)
    : bytes(std::move(content))
    , json(ReadJson())
{
    if (!Entry(json).Child("asset").Text("version").startsWith("2."))
        Fail("it is no glTF 2 file");
    for (const auto& extension : Entry(json).List("extensionsRequired")) {
        if (!IsSupported(Entry::TextOf(extension)))
            Fail("it needs the extension {0}", Entry::TextOf(extension).left(80));
    }
}

boost::json::value File::ReadJson()
{
    QByteArrayView text = bytes.startsWith("glTF") ? ReadContainer() : QByteArrayView(bytes);
    // Against the format's rules, some writers begin with a byte-order mark or pad with zeros.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    while (text.endsWith('\0'))
        text.chop(1);

    // A few large blocks, which go back to the system afterwards, in place of a million small ones.
    const auto memory = boost::json::make_shared_resource<boost::json::monotonic_resource>();
    boost::json::error_code error;
    auto value = boost::json::parse({text.data(), static_cast<std::size_t>(text.size())}, error, memory,
                                    {.max_depth = DeepestJson});
    if (error)
        Fail("it is no glTF file: {0}", error.message());
    return value;
}

QByteArrayView File::ReadContainer()
{
    const auto number = [this](qsizetype offset) -> qsizetype {
        return qFromLittleEndian<quint32>(bytes.constData() + offset);
    };
    if (bytes.size() < HeaderSize || number(8) > bytes.size())
        Fail("the file is cut off");
    if (number(4) != 2)
        Fail("it is no glTF 2 file");

    QByteArrayView text;
    const qsizetype end = number(8);
    for (qsizetype at = HeaderSize; at + ChunkHeaderSize <= end; at += ChunkHeaderSize + number(at)) {
        if (number(at) > end - at - ChunkHeaderSize)
            Fail("the file is cut off");
        const QByteArrayView type(bytes.constData() + at + 4, 4);
        const QByteArrayView chunk(bytes.constData() + at + ChunkHeaderSize, number(at));
        if (text.isNull() && type.startsWith("JSON"))
            text = chunk;
        else if (binaryChunk.isNull() && type.startsWith("BIN"))
            binaryChunk = chunk;
    }
    return text;
}

std::map<QString, bool> File::ExternalAddresses() const
{
    std::map<QString, bool> addresses;
    for (const bool required : {false, true}) {
        for (const auto& item : Entry(json).List(required ? "buffers" : "images")) {
            if (const QString uri = Entry(item).Text("uri"); !uri.isEmpty() && !uri.startsWith("data:"))
                addresses[uri] = required;
        }
    }
    if (addresses.size() > MostExternalFiles)
        Fail("it refers to too many other files");
    return addresses;
}

Model File::Decode() const
{
    Reader reader(*this);
    Model model;
    const auto surfaces = DecodeMaterials(reader);
    // The nodes of a large file are read beside its meshes. A fault of the meshes is given first, as when they are
    // read in turn.
    std::exception_ptr elementsFailed;
    const auto readElements = [&] {
        try {
            model.elements = DecodeElements(reader);
        } catch (...) {
            elementsFailed = std::current_exception();
        }
    };
    std::jthread elements;
    if (reader.Root().List("nodes").size() >= NodesForAThread)
        elements = std::jthread(readElements);
    model.shapes = DecodeShapes(reader, surfaces);
    if (elements.joinable())
        elements.join();
    else
        readElements();
    if (elementsFailed)
        std::rethrow_exception(elementsFailed);
    DecodeScenes(reader, model);
    model.warnings = reader.Warnings();
    return model;
}

} // namespace Engine::Gltf
