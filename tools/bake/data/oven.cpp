/*
 * Bakes recipes in parallel and skips those whose results are still good. The constructor loads
 * the receipts of the last bake; Run and Add compare against them and gather new ones in
 * receipts_; Finish clears out leftovers and saves. Finish must therefore come after the last Run
 * or Add. Receipts are keyed by name, so no two recipes or added sets may share one.
 */
#include "bake/data/oven.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "bake/data/bundle.h"
#include "bake/error.h"

namespace bake {

// A field of Receipt must be listed here to be saved. Receipts that lack a listed field fail to
// load, which leads ReadReceipts to start from nothing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Receipt, fingerprint, hashes, facts)

namespace {

constexpr const char* kReceiptsFile = ".receipts.json";

/// Without readable receipts, everything is simply baked again.
std::map<std::string, Receipt> ReadReceipts(const fs::path& file) {
  try {
    return nlohmann::json::parse(ReadFile(file)).get<std::map<std::string, Receipt>>();
  } catch (const std::exception&) {
    return {};
  }
}

// Returns once all tasks are done, because the jthreads join when `workers` is destroyed, and that
// happens before `next` goes. The shared counter hands out an index once. A task must not let an
// exception escape, as that would end the program.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& task) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t index = next++; index < count; index = next++) task(index);
    });
  }
}

struct Outcome {
  Receipt receipt;
  bool baked = false;
  std::string complaint;
};

}  // namespace

Oven::Oven(fs::path folder)
    : folder_(std::move(folder)),
      program_hash_(ContentHash(ReadFile("/proc/self/exe"))),
      earlier_(ReadReceipts(folder_ / kReceiptsFile)) {}

// Workers read earlier_ and fill their own slot of `outcomes`, so no lock is needed; the members
// change after the threads have joined. Going through the slots by index keeps complaints and
// names in the recipes' order, whichever thread was first. The `make` functions run at the same
// time and must not share unguarded state.
void Oven::Run(const std::vector<Recipe>& recipes) {
  std::vector<Outcome> outcomes(recipes.size());
  ForEachInParallel(recipes.size(), [&](size_t index) {
    const Recipe& recipe = recipes[index];
    Outcome& outcome = outcomes[index];
    try {
      const std::string fingerprint = Fingerprint(recipe);
      outcome.baked = !IsFresh(recipe.name, fingerprint);
      outcome.receipt = outcome.baked ? Write(recipe.make(), fingerprint) : earlier_.at(recipe.name);
    } catch (const std::exception& error) {
      outcome.complaint = error.what();
    }
  });

  std::string complaints;
  for (size_t i = 0; i < recipes.size(); ++i) {
    if (!outcomes[i].complaint.empty())
      complaints += (complaints.empty() ? "" : "\n") + outcomes[i].complaint;
    if (outcomes[i].baked) baked_.push_back(recipes[i].name);
    receipts_[recipes[i].name] = std::move(outcomes[i].receipt);
  }
  if (!complaints.empty()) throw Error("{}", complaints);
}

void Oven::Add(const std::string& name, const Files& files) {
  std::string contents;
  // The files are already made, so their paths and contents suffice as a fingerprint, without the
  // program's hash.
  for (const auto& [path, bytes] : files) contents += path + ContentHash(bytes);
  const std::string fingerprint = ContentHash(contents);
  receipts_[name] = IsFresh(name, fingerprint) ? earlier_.at(name) : Write({files}, fingerprint);
}

void Oven::Finish() {
  std::set<std::string> wanted;
  for (const auto& [name, receipt] : receipts_) {
    // Paths are gathered over all receipts, so a file that has moved from one recipe to another is
    // kept.
    for (const auto& [path, hash] : receipt.hashes) wanted.insert(path);
  }
  std::set<std::string> unwanted;
  for (const auto& [name, receipt] : earlier_) {
    for (const auto& [path, hash] : receipt.hashes) {
      if (!wanted.contains(path)) unwanted.insert(path);
    }
  }
  // Going by the folder's own listing, a damaged receipt can never name a file outside it.
  for (const fs::path& file : ListFiles(folder_)) {
    if (unwanted.contains(file.string())) fs::remove(folder_ / file);
  }
  // Saved last: if a removal throws, the old receipts still list the file and a later bake can try
  // again.
  WriteFiles(folder_, {{kReceiptsFile, nlohmann::json(receipts_).dump(1) + '\n'}});
}

std::string Oven::Fingerprint(const Recipe& recipe) const {
  // A rebuilt program changes each fingerprint, so new baking code never reuses old results.
  std::string ingredients = program_hash_;
  for (const fs::path& source : recipe.sources)
    ingredients += source.string() + ContentHash(ReadFile(source));
  return ContentHash(ingredients);
}

bool Oven::IsFresh(const std::string& name, const std::string& fingerprint) const {
  const auto earlier = earlier_.find(name);
  if (earlier == earlier_.end() || earlier->second.fingerprint != fingerprint) return false;
  // The files themselves are checked as well, so one that was edited or deleted gets baked again.
  // A recipe that made no files is fresh on its fingerprint alone.
  return std::ranges::all_of(earlier->second.hashes, [&](const auto& file) {
    const auto& [path, hash] = file;
    return fs::is_regular_file(folder_ / path) && ContentHash(ReadFile(folder_ / path)) == hash;
  });
}

Receipt Oven::Write(const Product& product, std::string fingerprint) const {
  WriteFiles(folder_, product.files);
  Receipt receipt{std::move(fingerprint), {}, product.facts};
  for (const auto& [path, bytes] : product.files) receipt.hashes[path] = ContentHash(bytes);
  return receipt;
}

}  // namespace bake
