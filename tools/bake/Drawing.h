#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>

namespace bake {

/// A rectangle in a drawing or an image, from the top left corner.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// An SVG file in memory, with the edits that turn one drawing into many pictures. Every failure throws.
class Drawing {
public:
    explicit Drawing(const std::filesystem::path& file);

    Box viewBox() const;

    void setText(const std::string& id, const std::string& text);
    void setAttribute(const std::string& id, const std::string& name, const std::string& value);
    /// Turns an element clockwise about its `data-pivot`.
    void turn(const std::string& id, const std::string& degrees);
    /// Hides everything but this element and the definitions that it may use.
    void keepOnly(const std::string& id);

    /// The edited SVG, with the drawings that it places written into it.
    std::string text();

private:
    pugi::xml_node root() const { return document.document_element(); }
    pugi::xml_node element(const std::string& id) const;
    void inlinePlacedDrawings(int depth);

    std::filesystem::path file;
    pugi::xml_document document;
};

} // namespace bake
