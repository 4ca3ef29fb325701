// The global lighting parameters: ambient colour, local viewer and two-sided lighting.
//
// The graphics set-up fills every field through setFlags() and setAmbient() before
// apply(), which hands them to the GL and switches lighting on. The third flag is
// stored and read by nothing.
#pragma once

#include <array>

class LightModel {
  public:
    void setFlags(bool localViewer, bool twoSided, bool third);
    void setAmbient(float r, float g, float b, float a);

    void apply() const;

    std::array<float, 4> ambient{};
    bool localViewer = false;
    bool twoSided = false;
    bool thirdFlag = false;
};
