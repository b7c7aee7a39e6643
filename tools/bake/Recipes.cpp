/*
 * Turns the elements of a recipes file into jobs that make pictures, sheets of frames or plain
 * copies. Reading the file only expands each recipe into one job per value; drawings are loaded,
 * edited and painted when a job runs. The jobs share the parsed file, possibly across threads, so
 * they only read it and make their edits in drawings of their own.
 */
#include "bake/Recipes.h"

#include <cstdio>
#include <iterator>
#include <memory>
#include <sstream>

#include "bake/Image.h"

namespace bake {
namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

/// "1..3" or "1 2 3" as a list of values. A recipe without a list is made once.
std::vector<std::string> valuesOf(const std::string& each) {
    // "2..4" gives 2, 3 and 4, and "4..2" gives nothing, so no job. A range drops leading zeros,
    // while a list such as "01 02" keeps them.
    int first = 0, last = 0;
    if (std::sscanf(each.c_str(), "%d..%d", &first, &last) != 2) {
        return each.empty() ? std::vector<std::string>{""} : wordsOf(each);
    }
    std::vector<std::string> values;
    for (int n = first; n <= last; ++n) values.push_back(std::to_string(n));
    return values;
}

/// One element of a recipes file, with one value for its {n}.
class Recipe {
public:
    Recipe(fs::path folder, std::shared_ptr<pugi::xml_document> file, pugi::xml_node node, std::string n)
        : folder(std::move(folder)), file(std::move(file)), node(node), n(std::move(n)) {}

    Job job() const {
        const std::string kind = node.name();
        const std::string out = get(node, "out");
        // The job holds a copy of the recipe, because the recipe itself is gone by the time the
        // job runs. An unknown kind throws here already, before any job starts.
        if (kind == "picture") return {out, [*this] { return picture(); }};
        if (kind == "sheet") return {out, [*this] { return sheet(); }};
        if (kind == "copy") return copyJob(folder / get(node, "from"), out);
        throw std::runtime_error(folder.string() + ": there is no recipe <" + kind + ">");
    }

private:
    std::vector<Asset> picture() const {
        Drawing drawing = edited(node);
        const Box crop = cropOf(node, drawing);
        // One unit of the drawing becomes one pixel.
        Image image(crop.width, crop.height);
        image.paint(drawing, crop, {0, 0, crop.width, crop.height});
        return {{get(node, "out"), image.png()}};
    }

    /// The frames lie in a row; the property list names the picture and gives each frame's left, top, width, height.
    std::vector<Asset> sheet() const {
        const fs::path listPath = get(node, "out");
        const fs::path picturePath = fs::path(listPath).replace_extension(".png");
        const auto frames = node.select_nodes("frame");
        // The first frame sets the size of every cell. A frame with another crop is stretched to
        // fit.
        const Box size = cropOf(frames.first().node(), edited(frames.first().node()));
        Image image(size.width * double(frames.size()), size.height);

        std::ostringstream list;
        list << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
             << "  <key>picture</key><string>" << picturePath.filename().string() << "</string>\n"
             << "  <key>frames</key>\n  <dict>\n";
        // Three frames of 100 by 80 make a picture of 300 by 80, listed as "0 0 100 80", "100 0
        // 100 80" and "200 0 100 80".
        Box cell{0, 0, size.width, size.height};
        for (const auto& frame : frames) {
            Drawing drawing = edited(frame.node());
            image.paint(drawing, cropOf(frame.node(), drawing), cell);
            list << "    <key>" << get(frame.node(), "name") << "</key><string>" << cell.x << " 0 " << cell.width << " "
                 << cell.height << "</string>\n";
            cell.x += cell.width;
        }
        list << "  </dict>\n</dict>\n</plist>\n";
        return {{listPath.string(), list.str()}, {picturePath.string(), image.png()}};
    }

    Drawing edited(pugi::xml_node picture) const {
        Drawing drawing(folder / get(picture, "from"));
        // A frame gets the edits of its sheet first and then its own, so its own win where both
        // set the same thing. Turns add up instead.
        if (picture != node) applyEdits(node, drawing);
        applyEdits(picture, drawing);
        // Comes last, so that the chosen layer shows even if an edit has hidden it.
        if (const std::string layer = get(picture, "layer"); !layer.empty()) drawing.keepOnly(layer);
        return drawing;
    }

    Box cropOf(pugi::xml_node picture, const Drawing& drawing) const {
        Box crop;
        std::istringstream numbers(get(picture, "crop"));
        // A crop that is absent or has fewer than four numbers means the whole drawing.
        return numbers >> crop.x >> crop.y >> crop.width >> crop.height ? crop : drawing.viewBox();
    }

    void applyEdits(pugi::xml_node holder, Drawing& drawing) const {
        // Looks come before the holder's own edits, which can therefore override them. A look may
        // name further looks.
        for (const std::string& name : wordsOf(fill(holder.attribute("look").value()))) {
            // Searched beside the recipe and not beside the holder, which may be a frame one level
            // further down.
            const auto look = node.parent().find_child_by_attribute("look", "name", name.c_str());
            if (!look) throw std::runtime_error("there is no look \"" + name + "\"");
            applyEdits(look, drawing);
        }
        for (pugi::xml_node edit : holder.children()) {
            // One edit may name several ids: with 2 for n, "arm-{n} leg-{n}" changes arm-2 and
            // leg-2. The frames among a sheet's children are passed over here as long as they have
            // no id.
            for (const std::string& id : wordsOf(fill(edit.attribute("id").value()))) applyEdit(edit, id, drawing);
        }
    }

    void applyEdit(pugi::xml_node edit, const std::string& id, Drawing& drawing) const {
        const std::string kind = edit.name();
        if (kind == "text") {
            drawing.setText(id, fill(edit.text().get()));
        } else if (kind == "show" || kind == "hide") {
            drawing.setAttribute(id, "display", kind == "show" ? "inline" : "none");
        } else if (kind == "turn") {
            drawing.turn(id, fill(edit.attribute("by").value()));
        } else if (kind == "set") {
            for (pugi::xml_attribute attribute : edit.attributes()) {
                const std::string name = attribute.name();
                // The id says where to set the others and is not itself changed.
                if (name != "id") drawing.setAttribute(id, name, fill(attribute.value()));
            }
        } else {
            throw std::runtime_error("there is no edit <" + kind + ">");
        }
    }

    /// What a frame does not say, its sheet says.
    std::string get(pugi::xml_node from, const char* name) const {
        // The sheet's value is used only if the attribute is absent. An empty one counts as given,
        // so layer="" on a frame switches off the layer of its sheet.
        return fill(from.attribute(name).as_string(node.attribute(name).value()));
    }

    std::string fill(std::string text) const {
        // The search goes on behind the inserted value, so a value that contains "{n}" itself
        // cannot make it run forever.
        for (size_t at = text.find("{n}"); at != std::string::npos; at = text.find("{n}", at + n.size())) {
            text.replace(at, 3, n);
        }
        return text;
    }

    fs::path folder;
    std::shared_ptr<pugi::xml_document> file; // Keeps `node` alive until the job has run.
    pugi::xml_node node;
    // Empty for a recipe without a list, so that each {n} vanishes.
    std::string n;
};

} // namespace

Jobs recipeJobs(const fs::path& folder) {
    const fs::path path = folder / "recipes.xml";
    const auto file = std::make_shared<pugi::xml_document>();
    if (const auto result = file->load_file(path.c_str()); !result) {
        throw std::runtime_error(path.string() + ": " + result.description());
    }
    Jobs jobs;
    for (pugi::xml_node node : file->document_element().children()) {
        // A look makes nothing by itself; recipes refer to it by name, wherever it stands in the
        // file.
        if (node.name() == std::string("look")) continue;
        for (const std::string& n : valuesOf(node.attribute("each").value())) {
            jobs.push_back(Recipe(folder, file, node, n).job());
        }
    }
    return jobs;
}

} // namespace bake
