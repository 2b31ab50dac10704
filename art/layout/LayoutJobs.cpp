/*
 * Turns the files under templates and pictures into jobs. Each template source gets a job that
 * renders its regions for the atlas named after its folder, and each folder except the collection
 * gets one that writes the node tree of all its sources together. Sources under pictures give
 * sketches, each written as a file of its own. The jobs read their sources when they run, not when
 * they are added.
 */
#include "layout/LayoutJobs.h"

#include "packer/Encode.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace art {
namespace {

/// The atlas whose pictures are used outside templates.
constexpr const char* COLLECTION = "Collection";

// A picture used many times is rendered once. Name, size and drawing together make the key, so
// only true repeats are skipped.
void drawRegions(const LayoutSource& source, Output& output) {
    std::set<std::string> drawn;
    source.forEachNode([&](const Element& node) {
        // A name with two different drawings is let through for the atlas to refuse.
        if (makesRegion(node) &&
            drawn.insert(node.get("name") + node.get("w") + node.get("h") + node.innerXml()).second) {
            for (const Scale& scale : SCALES) {
                output.addRegion(scale, source.render(node, scale.density));
            }
        }
    });
}

void drawSketches(const LayoutSource& source, Output& output) {
    source.forEachNode([&](const Element& node) {
        // Other nodes of the source give no file. A sketch is rendered once, at the density of the
        // last scale.
        if (node.tag != "sketch") return;
        output.addFile("pictures/" + node.get("name") + ".webp",
                       encodeWebp(source.render(node, SCALES.back().density).picture));
    });
}

// Works in two passes, because a holder in one source may clash with a picture in a later one: all
// the region names must be known before the first check.
std::string templateText(const std::string& name, const std::vector<std::pair<Path, LayoutSource>>& sources) {
    std::map<std::string, Path> regions;
    for (const auto& entry : sources) {
        entry.second.forEachNode([&](const Element& node) {
            if (makesRegion(node)) {
                // The first source with the name is kept, and the error message names that one.
                regions.emplace(node.get("name"), entry.first);
            }
        });
    }
    std::string text = "<template name=\"" + name + "\">\n";
    for (const auto& entry : sources) {
        entry.second.forEachNode([&](const Element& node) {
            // The game would take such a leaf for that picture.
            const bool isEmptyLeaf = node.tag == "holder" || (node.tag == "group" && node.children.empty());
            if (const auto region = regions.find(node.get("name")); isEmptyLeaf && region != regions.end()) {
                throw std::runtime_error(entry.first.string() + ": the holder \"" + region->first +
                                         "\" is named like a picture of " + region->second.string());
            }
        });
        // The sources arrive sorted by layer, and their nodes are written in that order.
        text += entry.second.templateNodes();
    }
    return text + "</template>\n";
}

}  // namespace

std::vector<std::pair<Path, LayoutSource>> readLayoutSources(const Path& root, const Path& path) {
    // Read once for all the sources. Each LayoutSource takes the kit by value, so what one source
    // defines is not seen by the next.
    const Kit kit(root / "kit");
    std::vector<std::pair<Path, LayoutSource>> sources;
    for (const Path& file : filesAt(root / path)) {
        const Path name = file.lexically_relative(root);
        try {
            sources.emplace_back(name, LayoutSource(file, kit));
        } catch (const std::runtime_error& error) {
            // Adds the path, relative to the root, to messages that may name only a tag or a
            // picture.
            throw std::runtime_error(name.string() + ": " + error.what());
        }
    }
    // A source without a layer counts as 0, so a negative layer goes before it. The sort is
    // stable, so sources on the same layer keep the order in which filesAt lists them.
    std::stable_sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) {
        return a.second.root().number("layer") < b.second.root().number("layer");
    });
    return sources;
}

void addLayoutJobs(std::vector<Job>& jobs, const Path& root) {
    std::set<std::string> atlases;
    for (const Path& file : filesAt(root / "templates")) {
        const Path source = file.lexically_relative(root);
        const std::string atlas = file.parent_path().filename().string();
        // Path and root are captured by value, as the loop variable is gone when the job runs.
        jobs.push_back({source.string(), {source, "kit", "layout"}, atlas, [=](Output& output) {
                            drawRegions(LayoutSource(file, Kit(root / "kit")), output);
                        }});
        // The insert succeeds only for the first file of a folder: three sources in one folder
        // make three region jobs but a single template job.
        if (atlas != COLLECTION && atlases.insert(atlas).second) {
            const Path folder = source.parent_path();
            jobs.push_back({folder.string(), {folder, "kit", "layout"}, {}, [=](Output& output) {
                                output.addFile("templates/" + atlas + ".xml",
                                               templateText(atlas, readLayoutSources(root, folder)));
                            }});
        }
    }
    for (const Path& file : filesAt(root / "pictures")) {
        const Path source = file.lexically_relative(root);
        jobs.push_back({source.string(), {source, "kit", "layout"}, {}, [=](Output& output) {
                            drawSketches(LayoutSource(file, Kit(root / "kit")), output);
                        }});
    }
}

}  // namespace art
