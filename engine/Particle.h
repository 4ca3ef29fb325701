// One particle of the pick-up burst: a small triangle that fades in, holds, fades out
// while it shrinks, and dies; it moves in a straight line and its colour drifts
// towards white and beyond.
//
// The fades run at fadeRate alpha per second; the shrink is a fixed amount per update,
// whatever the time step. The age counts from creation (the fade-in included) until
// the fade-out begins, and from 0 again after. draw() binds, enables and restores
// nothing but the blend function, which it leaves at (GL_ONE, GL_ZERO).
#pragma once

class Particle {
  public:
    // shrink, fadeRate and angle are 0 until init() gives them their values.
    Particle() = default;

    void init(const float* colour, const float* position, const float* velocity, float life,
              float halfSize, float shrink, float fadeRate, float angle);
    void update(double dt);
    // blendMode 1 blends the triangle with (GL_SRC_ALPHA, GL_DST_ALPHA).
    void draw(int blendMode) const;

    float position[3] = {0.0f, 0.0f, 0.0f};
    float colour[4] = {1.0f, 1.0f, 1.0f, 0.001f};
    float halfSize = 1.0f;
    float life = 5.0f;  // age, in seconds, at which the fade-out begins
    float velocity[3] = {0.0f, 0.0f, 0.0f};
    double age = 0.0;
    float shrink = 0.0f;
    bool fadingIn = true;
    bool fadingOut = false;
    float fadeRate = 0.0f;
    float angle = 0.0f;  // degrees about the axis (1, 1, 0) through the centre
    bool alive = true;
};
