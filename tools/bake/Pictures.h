// Collects the frames of the art files, and plans the pictures and sheets they make.
#pragma once

#include <map>

#include "bake/Bitmap.h"
#include "bake/Element.h"
#include "bake/Job.h"

namespace bake {

class Pictures {
public:
    // Takes an <svg> or an <svgs>.
    void add(const Element& source);

    // The jobs borrow from this object.
    void plan(Jobs& jobs) const;

private:
    struct Frame {
        std::string name;
        Place place;
        double x = 0, y = 0, width = 0, height = 0;
        bool trim = true;
        std::shared_ptr<const std::string> shared;  // the file's definitions and styles
        std::string drawing;

        size_t hash(size_t earlier) const;
        Bitmap render(double density) const;
    };

    struct Sheet {
        double density = 0;
        std::vector<Frame> frames;
    };

    void addFile(const Element& svg, const std::string& common);
    static Frame readFrame(const Element& frame, const Element& svg);
    static Job pictureJob(const Frame& frame);
    static Job sheetJob(const std::string& name, const Sheet& sheet);

    std::vector<Frame> pictures_;
    std::map<std::string, Sheet> sheets_;
    std::map<std::string, Place> frameNames_;  // the game keeps all sheets' frames under one set of names
};

}  // namespace bake
