#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/scenes/scene_offer.h"
#include "platform/core/async_operation.h"
#include "platform/core/routine.h"

namespace Klemo {

/// A piece of work that a transition runs and waits for behind the fade. Make one with `std::make_shared`:
/// the wait list shares it, and keeps it alive while its routine runs.
class ILoadable {
 public:
  virtual ~ILoadable() = default;

  /// Loadables with equal identifiers are removed together.
  virtual std::string identifier() const = 0;
  virtual bool isDone() const = 0;
  /// From 0 to 1.
  virtual float progress() const = 0;
  /// The byte count for the toast; empty when there is none.
  virtual std::string GetProgressBytesString() const = 0;
  /// The work. The wait list asks again for as long as the loadable is not done.
  virtual Routine GetEnumerator() = 0;
  /// Aborts the work.
  virtual void Dispose() = 0;
};

/// A loadable that can run now, behind the next fade, or behind the fade into the scenes that need it.
/// It must be owned by a `std::shared_ptr`, and keeps itself alive while it works.
class LoadableObject : public Object,
                       public ILoadable,
                       public ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
 public:
  enum class LoadMode : std::uint8_t { modeNotLoad, modeLoadAsync, modeLoadForNextScene };
  class LoadableEnumerator;

  explicit LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

  /// Such as "1.5/3 Mb".
  static std::string BytesToString(std::int64_t current, std::int64_t total);
  static Routine WaitUntilDone(std::shared_ptr<const ILoadable> loadable);

  LoadableObject& LoadAsync();
  /// The running or the next transition runs it.
  LoadableObject& LoadForNextScene();
  LoadableObject& Preload() { return LoadForNextScene(); }
  LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
  /// On the start-up scene it waits for the first transition; anywhere else it also starts at once.
  LoadableObject& LoadOnZeroScene();
  /// Every transition into one of these scenes, or into any if none is named, runs it until it is done.
  LoadableObject& SetNecessaryFor(SceneSet necessary_for_scenes);
  LoadableObject& ClearNecessaryAll();

  /// Whether the identifier is a well-formed https address.
  bool IsValidURL() const;
  void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
  void SetDone(bool done) { done_ = done; }

  std::string identifier() const override { return identifier_; }
  bool isDone() const override { return done_; }
  std::string GetProgressBytesString() const override;
  Routine GetEnumerator() override;
  void Dispose() override { done_ = true; }

  bool IsEmpty() override { return false; }
  bool IsValid() override { return !done_ && dependent_scenes; }
  int priority() const override { return 40; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  bool CanBeShown(const std::string&, const std::string&) override { return false; }
  SceneSet ScenesList() const override { return dependent_scenes.value_or(SceneSet()); }
  std::string OfferScene() const override { return {}; }
  bool type() const override { return false; }

 protected:
  virtual Routine GetInstruction() = 0;

  /// How it was last started.
  LoadMode loadMode = LoadMode::modeNotLoad;
  /// True once the work has started. Work that is abandoned clears it, and then does not count as done.
  bool loadPrepared = false;
  std::optional<SceneSet> dependent_scenes;
  /// In bytes; 0 shows no byte count.
  std::int64_t content_length = 0;

 private:
  static Routine WaitWhileWorking(std::shared_ptr<const LoadableObject> self);
  static Routine DefaultLoader(std::shared_ptr<LoadableObject> self);

  std::string identifier_;
  bool done_ = false;
};

/// Makes a loadable of any routine.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
 public:
  LoadableEnumerator(Routine instruction, std::string identifier)
      : LoadableObject(std::move(identifier)), instruction_(std::move(instruction)) {}

  float progress() const override;

 private:
  Routine GetInstruction() override { return instruction_; }

  Routine instruction_;
};

/// Makes a loadable of one of the platform's operations. Without an operation it is done from the start.
class LoadableAsyncOperation final : public ILoadable,
                                     public Steps,
                                     public std::enable_shared_from_this<LoadableAsyncOperation> {
 public:
  using Callback = Action<std::shared_ptr<AsyncOperation>>;

  explicit LoadableAsyncOperation(std::shared_ptr<AsyncOperation> operation);

  /// Calls back at once if there is nothing left to wait for. Throws without a callback.
  LoadableAsyncOperation& OnComplete(Callback onComplete);
  LoadableAsyncOperation& LoadForNextScene();

  std::string identifier() const override { return hash_code_; }
  bool isDone() const override { return disposed_ || !operation_ || operation_->done; }
  float progress() const override { return operation_ ? operation_->progress : 0; }
  std::string GetProgressBytesString() const override { return {}; }
  Routine GetEnumerator() override { return shared_from_this(); }
  void Dispose() override { disposed_ = true; }

  bool MoveNext() override { return !isDone(); }
  void Reset() override { disposed_ = false; }

 private:
  std::shared_ptr<AsyncOperation> operation_;
  bool disposed_;
  std::string hash_code_;
};

namespace LoadableExtensions {
std::shared_ptr<LoadableAsyncOperation> OnComplete(std::shared_ptr<AsyncOperation> operation,
                                                   LoadableAsyncOperation::Callback callback);
}  // namespace LoadableExtensions

}  // namespace Klemo
