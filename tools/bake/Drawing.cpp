/*
 * Edits an SVG document in memory and writes it out as one text that needs no other drawing beside
 * it. The edits find an element by its id and change the tree at once. Output first replaces the
 * images that link to other files with the contents of those files, and then gives the root a
 * size. That too changes the tree, so an edit made after an output works on the merged document.
 */
#include "bake/Drawing.h"

#include <map>
#include <set>
#include <sstream>
#include <string_view>

namespace bake {
namespace {

// The drawing itself is at depth 0, so files nested eight deep still pass and a ninth level
// throws. This also ends a circle of files that place each other.
constexpr int kDeepestPlacing = 8;

/// A placed drawing must look as it does by itself, whatever the group round it passes down.
constexpr std::pair<const char*, const char*> kPlainStyle[] = {
    {"fill", "black"},        {"stroke", "none"},           {"stroke-width", "1"},      {"fill-opacity", "1"},
    {"stroke-opacity", "1"},  {"stroke-dasharray", "none"}, {"stroke-linecap", "butt"}, {"stroke-linejoin", "miter"},
    {"text-anchor", "start"}, {"fill-rule", "nonzero"},     {"paint-order", "normal"},
};

void set(pugi::xml_node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

bool isLink(std::string_view attribute) {
    return attribute == "href" || attribute == "xlink:href";
}

/// Renames every id and every reference to one, so that two drawings can share a document.
void prefixIds(pugi::xml_node node, const std::string& prefix) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string value = attribute.value();
        if (attribute.name() == std::string_view("id")) {
            value.insert(0, prefix);
        } else if ((isLink(attribute.name()) && value.starts_with('#')) || value.starts_with("url(#")) {
            // With the prefix "placed1-", "#a" becomes "#placed1-a" and "url(#a)" becomes
            // "url(#placed1-a)". A link that does not begin with '#' keeps its value.
            value.insert(value.find('#') + 1, prefix);
        }
        attribute.set_value(value.c_str());
    }
    for (pugi::xml_node child : node.children()) prefixIds(child, prefix);
}

/// Replaces an <image> by a group that holds the drawing itself.
void replaceImage(pugi::xml_node image, pugi::xml_node drawing, const std::string& prefix) {
    static const std::set<std::string_view> kPlacement{"x", "y", "width", "height", "preserveAspectRatio"};
    pugi::xml_node group = image.parent().insert_child_after("g", image);
    pugi::xml_node copy = group.append_copy(drawing);
    prefixIds(copy, prefix);
    // These come before the image's own attributes, so that a fill or stroke given on the image
    // still wins.
    for (const auto& [name, value] : kPlainStyle) set(group, name, value);
    // Position and size go to the copied root, which fits its viewBox into that box. The rest,
    // such as a transform or the image's id, goes to the group; that id arrives after the renaming
    // and so stays as it was.
    for (pugi::xml_attribute attribute : image.attributes()) {
        if (isLink(attribute.name())) continue;
        set(kPlacement.contains(attribute.name()) ? copy : group, attribute.name(), attribute.value());
    }
    image.parent().remove_child(image);
}

} // namespace

Drawing::Drawing(const std::filesystem::path& file) : file(file) {
    if (const auto result = document.load_file(file.c_str()); !result) {
        throw std::runtime_error(file.string() + ": " + result.description());
    }
}

Box Drawing::viewBox() const {
    Box box;
    std::istringstream numbers(root().attribute("viewBox").value());
    // White space must part the four numbers: a comma stops the reading and throws.
    if (!(numbers >> box.x >> box.y >> box.width >> box.height)) {
        throw std::runtime_error(file.string() + " has no viewBox");
    }
    return box;
}

pugi::xml_node Drawing::element(const std::string& id) const {
    const auto found = document.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
    if (!found) throw std::runtime_error(file.string() + " has no element \"" + id + "\"");
    return found;
}

void Drawing::setText(const std::string& id, const std::string& text) {
    element(id).text().set(text.c_str());
}

void Drawing::setAttribute(const std::string& id, const std::string& name, const std::string& value) {
    set(element(id), name.c_str(), value);
}

void Drawing::turn(const std::string& id, const std::string& degrees) {
    const pugi::xml_node limb = element(id);
    // The rotation is added after any transform that is already there, so it applies first, in the
    // element's own coordinates, and the pivot must be given in those. With a pivot of "40 60", 30
    // degrees adds " rotate(30 40 60)". Repeated turns add up.
    const std::string pivot = limb.attribute("data-pivot").value();
    if (pivot.empty()) throw std::runtime_error(file.string() + ": \"" + id + "\" has no data-pivot");
    set(limb, "transform", limb.attribute("transform").value() + (" rotate(" + degrees + " " + pivot + ")"));
}

void Drawing::keepOnly(const std::string& id) {
    // Climbs from the element to the root, clearing the siblings at each level. The ancestors stay
    // because their transforms still place the element, but they lose their display attribute, as
    // a hidden ancestor would hide it too.
    for (pugi::xml_node kept = element(id); kept != root(); kept = kept.parent()) {
        kept.remove_attribute("display");
        // The others become definitions: not drawn, but still there for a <use> or a clip path.
        pugi::xml_node unseen = kept.parent().prepend_child("defs");
        for (pugi::xml_node other = unseen.next_sibling(); other;) {
            // Taken before the move, which gives `other` new siblings.
            const pugi::xml_node following = other.next_sibling();
            if (other != kept) unseen.append_move(other);
            other = following;
        }
    }
}

// The renderer would turn a placed drawing into pixels at its own size, and only looks below the file's folder.
void Drawing::inlinePlacedDrawings(int depth) {
    if (depth > kDeepestPlacing) throw std::runtime_error(file.string() + " places itself");
    // Keyed by link, so a file that is placed several times is loaded only once.
    std::map<std::string, Drawing> placed;
    int count = 0;
    for (const pugi::xpath_node& found : document.select_nodes("//image")) {
        const pugi::xml_node image = found.node();
        const std::string link = image.attribute("href").as_string(image.attribute("xlink:href").value());
        const auto [entry, isNew] = placed.try_emplace(link, file.parent_path() / link);
        // Done before the copy is taken, so the copy brings no images of its own. Ids from further
        // down gather prefixes, as in "placed2-placed1-a".
        if (isNew) entry->second.inlinePlacedDrawings(depth + 1);
        // The count rises with each placing, not with each file, so two copies of one drawing do
        // not share ids.
        replaceImage(image, entry->second.root(), "placed" + std::to_string(++count) + "-");
    }
}

std::string Drawing::text() {
    inlinePlacedDrawings(0);
    const Box box = viewBox();
    set(root(), "width", std::to_string(box.width));
    set(root(), "height", std::to_string(box.height));
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

} // namespace bake
