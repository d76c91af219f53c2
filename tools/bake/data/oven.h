#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

/// Numbers that a recipe found out, such as a picture's count of regions.
using Facts = std::map<std::string, size_t>;

struct Product {
  /// By path below the output folder.
  Files files;
  Facts facts;
};

/// One piece of the bake. What it makes depends on nothing but its name, its sources and the bake's own code.
struct Recipe {
  std::string name;
  std::vector<fs::path> sources;
  std::function<Product()> make;
};

/// What is remembered of a recipe from one bake to the next.
struct Receipt {
  std::string fingerprint;
  /// The content hash of each file that it made.
  std::map<std::string, std::string> hashes;
  Facts facts;
};

/// Runs recipes into a folder: side by side, and only those whose sources or files changed since the last
/// time. It keeps its receipts in that folder.
class Oven {
 public:
  explicit Oven(fs::path folder);

  /// Tries every recipe, then throws one Error with the complaints of all that failed.
  void Run(const std::vector<Recipe>& recipes);
  /// Writes files that sum up the recipes that have run, unless they are already there.
  void Add(const std::string& name, const Files& files);
  /// Removes what earlier bakes made and this one has not asked for, and saves the receipts.
  void Finish();

  const std::map<std::string, Receipt>& receipts() const { return receipts_; }
  /// The names of the recipes that had to run.
  const std::vector<std::string>& baked() const { return baked_; }

 private:
  std::string Fingerprint(const Recipe& recipe) const;
  bool IsFresh(const std::string& name, const std::string& fingerprint) const;
  Receipt Write(const Product& product, std::string fingerprint) const;

  fs::path folder_;
  std::string program_hash_;
  std::map<std::string, Receipt> earlier_;
  std::map<std::string, Receipt> receipts_;
  std::vector<std::string> baked_;
};

}  // namespace bake
