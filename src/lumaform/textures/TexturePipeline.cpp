#include "lumaform/textures/lmGpuTextureLibrary.h"
#include "playloom/debug/Log.h"
#include "playloom/utils/Numbers.h"

#include <pugixml.hpp>

namespace {

using pugi::xml_node;

std::string_view attributeOf(xml_node node, const char* name)
{
    return node.attribute(name).value();
}

/// The first `kind` child ("file" or "size") of the platform that the atlas or its setting names too.
xml_node firstAllowed(const char* kind, xml_node platform, xml_node atlas)
{
    const xml_node setting = atlas.parent().find_child_by_attribute("setting", "id", atlas.attribute("setting").value());
    for (const xml_node preferred : platform.children(kind))
        for (const xml_node rules : {atlas, setting})
            for (const xml_node allowed : rules.children(kind))
                if (std::string_view(allowed.child_value()) == preferred.child_value())
                    return preferred;
    return {};
}

/// Answers whether the platform can read any of the atlas's files.
bool registerAtlas(xml_node atlas, xml_node platform)
{
    const xml_node chosenFile = firstAllowed("file", platform, atlas);
    const xml_node chosenSize = firstAllowed("size", platform, atlas);
    if (!chosenFile || !chosenSize)
        return false;

    const xml_node file = platform.parent().find_child_by_attribute("file", "type", chosenFile.child_value());
    const xml_node size = platform.parent().find_child_by_attribute("size", "type", chosenSize.child_value());
    std::string stem(attributeOf(atlas, "path"));
    stem.append(attributeOf(file, "suffix")).append(attributeOf(size, "suffix"));
    lmGpuTextureLibrary::addTextureAtlasPath(stem, attributeOf(atlas, "id"),
                                             {.directory = platform.child_value("path"),
                                              .extension = attributeOf(file, "extension"),
                                              .scale = pl::toNumber(attributeOf(size, "scale")),
                                              .smooth = attributeOf(chosenSize, "smooth") == "true"});
    return true;
}

void addToGroups(std::string_view id, std::string_view groups)
{
    for (std::size_t from = 0; from <= groups.size();) {
        const std::string_view group = groups.substr(from, groups.find(',', from) - from);
        lmGpuTextureLibrary::addTextureToGroup(id, plName::intern(group));
        from += group.size() + 1;
    }
}

bool parse(pugi::xml_document& document, std::string_view text)
{
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!result)
        pl::fault("texture library:", result.description(), "at offset", result.offset);
    return result;
}

} // namespace

void lmGpuTextureLibrary::loadLibrary(std::string_view pipeline, std::string_view textureList,
                                      std::string_view platformId, bool loadAll)
{
    pugi::xml_document pipelineDocument;
    pugi::xml_document listDocument;
    if (!parse(pipelineDocument, pipeline) || !parse(listDocument, textureList))
        return;

    const xml_node platform =
        pipelineDocument.document_element().find_child_by_attribute("platform", "id", std::string(platformId).c_str());
    for (const xml_node atlas : listDocument.document_element().children("atlas")) {
        const std::string_view id = attributeOf(atlas, "id");
        if (!registerAtlas(atlas, platform)) {
            pl::fault("atlas", id, "has no file type and size for platform", platformId);
            continue;
        }
        if (loadAll || attributeOf(atlas, "auto") == "true")
            loadTexture(id);
        addToGroups(id, attributeOf(atlas, "groups"));
    }
}
