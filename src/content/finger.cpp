/*
 * Puts the finger on a node that already carries its animation, since an assignment's right side
 * runs first, then adds the renderer.
 */
#include "content/finger.h"

#include "finger_tutorial/finger.h"

namespace content {

void BuildFinger(Node& root) {
  root.Add<Klemo_Tutorials::Finger>().skeleton = root.Add<SkeletonAnimation>("skeletons/finger");
  root.Add<Klemo_Tutorials::FingerRenderer>();
}

}  // namespace content
