// The level's texture library: every file of every texture folder scanned during the
// run, filed under its bare name. A later folder's file of the same name replaces the
// entry; models textured earlier keep the texture they were given, and a texture goes
// when neither the library nor any model refers to it.
#include <iostream>

#include "engine/Texture.h"
#include "level/Level.h"
#include "level/TextureFolder.h"

void Level::loadTextures(std::string dir) {
    std::cout << dir << std::endl;
    for (const std::string& name : listTextureFiles(dir)) {
        const std::string path = dir + name;
        auto texture =
            std::make_shared<Texture>(path.c_str(), GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
        texture->load();
        textures[name] = texture;
    }
}

void Level::assignTextures(std::string infoFile, Model* model) {
    assignTextures(IniDocument::read(infoFile.c_str()), model);
}

void Level::assignTextures(const IniDocument& info, Model* model) {
    for (int group = 1; group <= model->groupCount; ++group) {
        const std::string name = readTextureName(info, group);
        if (name.empty())
            continue;
        const auto entry = textures.find(name);
        if (entry == textures.end()) {
            std::cerr << "Texturdatei " << name << " konnte nicht geladen werden!" << std::endl;
            continue;
        }
        model->setTexture(group - 1, entry->second);
    }
}

void Level::setTextureFilter(int mode, bool mipmapped) {
    for (auto& [name, texture] : textures) {
        if (mipmapped) {
            texture->setMipmapMode(mode);
        } else {
            texture->setFilter(mode);
        }
    }
}
