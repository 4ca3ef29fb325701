// An ASCII FBX document of a chain of models, each the child of the one before and
// moved by (1, 0, 0), for the tests and the benchmark of deep hierarchies.
#pragma once

#include <string>

inline std::string fbxChainDocument(int length) {
    std::string objects = "Objects: {\n";
    std::string connections = "Connections: {\n";
    std::string parent = "Model::Scene";
    for (int i = 0; i < length; ++i) {
        const std::string name = "Model::N" + std::to_string(i);
        objects += "Model: \"" + name + "\", \"Null\" {\nProperties60: {\n" +
                   "Property: \"Lcl Translation\", \"Lcl Translation\", \"A+\",1,0,0\n}\n}\n";
        connections += "Connect: \"OO\", \"" + name + "\", \"" + parent + "\"\n";
        parent = name;
    }
    return objects + "}\n" + connections + "}\n";
}
