#pragma once

#include "engine/async/wait.h"

namespace zarv {

class TaskUtils {
public:
    /// Waits until the frame loop next reaches that point.
    static FrameWait WaitForOneFrame(CancellationToken token = {}, FramePoint timing = FramePoint::Update) {
        return Yield(timing, std::move(token));
    }
};

}  // namespace zarv
