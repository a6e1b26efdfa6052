#pragma once

// Everything a flow needs: tasks, waits, cancellation and fire-and-forget.
//
//     class GameManager : public Component {
//         void Start() override { Forget(StartFlow(), "StartFlow"); }
//         Task<> StartFlow() {          // a member coroutine: bound to this component
//             co_await Delay(2000);      // scaled time, resumed at FrameStage::Async
//             ...
//         }
//     };
//
// A flow that must outlive its scene is a free or static function holding only process-wide
// things, forgotten with Forget(Flow(), "Flow").
#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Forget.h"
#include "Engine/Async/OperationCanceledException.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Async/Task.h"
#include "Engine/Async/Waits.h"
