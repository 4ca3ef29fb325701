/*
 * Joins the named items and the count of the rest; prefix must end in its own space, since none is
 * added after it.
 */
#include "tools/fbx_compare/FailureList.h"

std::string FailureList::text() const {
    std::string clauses;
    for (const std::string& name : named) {
        clauses += "; " + prefix + noun + " " + name;
    }
    if (unnamed > 0) {
        clauses += "; " + prefix + std::to_string(unnamed) + " more " + plural;
    }
    return clauses;
}
