// The game's contact report. The scene calls it when the ball starts to touch an
// actor of a flagged group; it marks that actor touched and does nothing else. The
// marked actor is the one of group 2 or above, the first one when neither is.
#pragma once

#include "platform/physics_sdk/NxUserContactReport.h"

class PhyReporter : public NxUserContactReport {
  public:
    void onContactNotify(NxContactPair& pair, NxU32 events) override;
};
