// Merges the sources of each data table and writes it, plain or scrambled.
#pragma once

#include <map>

#include "bake/Element.h"
#include "bake/Job.h"

namespace bake {

class Tables {
public:
    void add(const std::string& table, Element source);

    // With an alphabet the tables are written scrambled over it.
    void plan(const std::string& scrambleAlphabet, Jobs& jobs);

private:
    std::map<std::string, Element> tables_;
};

}  // namespace bake
