#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Xml;
}

namespace game {

/// The eight data tables that are built into the program, parsed once and served by key (`Config::LEVELS_XML`
/// and the like). game/data/Tables.h gives their rows as records.
class XMLLoaderEmbedded {
public:
    static XMLLoaderEmbedded& getInstance();

    /// The table's root element; null for an unknown key.
    const engine::Xml* getXML(std::string_view key) const;

private:
    XMLLoaderEmbedded();
    void addTODictionary(engine::Xml table);

    std::map<std::string, std::shared_ptr<const engine::Xml>, std::less<>> _tables;
};

}  // namespace game
