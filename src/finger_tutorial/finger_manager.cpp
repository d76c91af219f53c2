/*
 * Keeps fingers for reuse, so that tutorials share a few instances. `Init` loads the template and
 * measures its animations once; `GetAvaliableFinger` runs it first, then hands out a free finger
 * or makes one. A finger comes back through its own `Release`, which only sets its flag and hides
 * it, so the list never has to be told.
 */
#include "finger_tutorial/finger_manager.h"

#include <algorithm>
#include <stdexcept>

#include "finger_tutorial/finger_utils.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"

namespace Klemo_Tutorials::FingerManager {
namespace {

struct Pool {
  Ref<const Template> finger_template;
  bool _isInited = false;
  std::vector<Ref<Finger>> fingerList;
};

Node& InstantiateHidden(const Template& finger_template) {
  return finger_template.Instantiate(nullptr, [](Node& root) { root.SetActive(false); });
}

}  // namespace

void Init() {
  Pool& pool = Static<Pool>::Get();
  if (pool._isInited) return;
  pool.finger_template = Resources::LoadTemplate(kTemplatePath);
  if (!pool.finger_template) throw std::runtime_error(std::string("There is no template ") + kTemplatePath);

  Node& sample = InstantiateHidden(*pool.finger_template);
  Destroy(sample);
  FingerUtils::Init(sample.Get<SkeletonAnimation>()->data().get());
  // Set last, so an `Init` that threw is tried in full the next time.
  pool._isInited = true;
}

Finger& GetAvaliableFinger() {
  Init();
  Pool& pool = Static<Pool>::Get();
  // Fingers destroyed with their scene leave null references, which the search below would
  // dereference.
  std::erase(pool.fingerList, nullptr);
  const auto free =
      std::ranges::find_if(pool.fingerList, [](const Ref<Finger>& finger) { return finger->isAvaliable(); });
  Finger& finger =
      free != pool.fingerList.end()
          ? **free
          : *pool.fingerList.emplace_back(InstantiateHidden(*pool.finger_template).Get<Finger>());
  // A gesture may have left it below a node that has been hidden since.
  if (finger.node().parent()) finger.SetParent(nullptr);
  finger.Occupy();
  return finger;
}

}  // namespace Klemo_Tutorials::FingerManager
