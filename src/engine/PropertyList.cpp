/*
 * Loads an XML property list into maps once, so that later lookups only search memory. It keeps
 * the texts of the top dictionary and one level of named dictionaries inside it.
 */
#include "engine/PropertyList.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/Assets.h"

namespace engine {
namespace {

PropertyList::Dictionary valuesOf(pugi::xml_node dictionary) {
    PropertyList::Dictionary values;
    for (pugi::xml_node key : dictionary.children("key")) values[key.text().get()] = key.next_sibling().text().get();
    return values;
}

template <class Map>
const auto& required(const Map& map, const std::string& key, const std::filesystem::path& file) {
    const auto found = map.find(key);
    if (found == map.end()) throw AssetError(file);
    return found->second;
}

} // namespace

PropertyList::PropertyList(const std::filesystem::path& file) : file(file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) throw AssetError(file);
    // A missing element gives an empty node here, not a failure, so the error comes with the first
    // lookup.
    const pugi::xml_node top = document.child("plist").child("dict");
    values = valuesOf(top);
    for (pugi::xml_node inner : top.children("dict")) {
        // The name is the key element just before the dictionary, hence the step back.
        dictionaries[inner.previous_sibling().text().get()] = valuesOf(inner);
    }
}

const std::string& PropertyList::text(const std::string& key) const {
    return required(values, key, file);
}

float PropertyList::number(const std::string& key) const {
    float value = 0;
    // Reads only the leading number: 12px gives 12, while a text that starts with no number
    // throws.
    if (!(std::istringstream(text(key)) >> value)) throw AssetError(file);
    return value;
}

const PropertyList::Dictionary& PropertyList::dictionary(const std::string& key) const {
    return required(dictionaries, key, file);
}

} // namespace engine
