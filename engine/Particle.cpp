/*
 * Advances one particle by a time step through its fades and draws it at its current place. init()
 * comes first, then update() repeatedly until alive turns false.
 */
#include "engine/Particle.h"

#include <GL/glew.h>

#include <algorithm>

namespace {
constexpr float fullyFadedIn = 0.99f;
constexpr double colourDriftPerSecond = 0.1;
}  // namespace

void Particle::init(const float* initialColour, const float* initialPosition,
                    const float* initialVelocity, float lifeTime, float initialHalfSize,
                    float shrinkPerUpdate, float rate, float degrees) {
    // Age, the fade flags and alive are not reset here, so init() expects a newly constructed
    // particle.
    std::copy(initialColour, initialColour + 4, colour);
    std::copy(initialPosition, initialPosition + 3, position);
    std::copy(initialVelocity, initialVelocity + 3, velocity);
    life = lifeTime;
    halfSize = initialHalfSize;
    shrink = shrinkPerUpdate;
    fadeRate = rate;
    angle = degrees;
}

void Particle::update(double dt) {
    float& alpha = colour[3];
    if (fadingIn) {
        alpha = static_cast<float>(alpha + fadeRate * dt);
        // With a fade rate of 0.5 and steps of 0.02 s, alpha grows by 0.01 an update: from 0.001
        // it reaches 0.991 after 99 updates and snaps to 1.
        if (alpha >= fullyFadedIn) {
            fadingIn = false;
            alpha = 1.0f;
        }
    } else if (fadingOut) {
        alpha = static_cast<float>(alpha - fadeRate * dt);
        if (halfSize > 0.0f)
            halfSize -= shrink;
        if (alpha < 0.0f) {
            alpha = 0.0f;
            alive = false;
        }
    } else if (life < age) {
        // Reached only when neither fade runs, so a life shorter than the fade-in takes effect on
        // the first update after it.
        fadingOut = true;
        age = 0.0;
    }

    age += dt;
    for (int i = 0; i < 3; ++i) {
        position[i] = static_cast<float>(position[i] + velocity[i] * dt);
        // Only red, green and blue drift; alpha belongs to the fades. In 2 s a component goes from
        // 0.5 to 0.7.
        colour[i] = static_cast<float>(colour[i] + colourDriftPerSecond * dt);
    }
}

void Particle::draw(int blendMode) const {
    const float x = position[0];
    const float y = position[1];
    const float z = position[2];
    const float s = halfSize;
    glPushMatrix();
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, colour);
    if (blendMode == 1)
        glBlendFunc(GL_SRC_ALPHA, GL_DST_ALPHA);
    // The vertices carry absolute coordinates, so the centre is moved to the origin for the
    // rotation and back; otherwise the triangle would swing around the origin.
    glTranslatef(x, y, z);
    glRotatef(angle, 1.0f, 1.0f, 0.0f);
    glTranslatef(-x, -y, -z);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2i(1, 1);
    glVertex3f(x + s, y + s, z);
    glTexCoord2i(0, 1);
    glVertex3f(x - s, y + s, z);
    glTexCoord2i(0, 0);
    glVertex3f(x - s, y - s, z);
    glEnd();
    glBlendFunc(GL_ONE, GL_ZERO);
    glPopMatrix();
}
