/*
 * Fills the news lists of a MarketTables from one YAML file, good news first and then bad, and
 * leaves the other fields at their defaults.
 */
#include "content/MarketTables.h"

#include "content/ContentFiles.h"

namespace tolvex {

namespace {

// Appends to both lists in the same pass, so index i pairs a headline with its story. `where`
// names the entry for errors, such as "good news 0".
void readNews(const YAML::Node& root, const char* kind, size_t count, const std::filesystem::path& file,
              std::vector<std::string>& headlines, std::vector<std::string>& stories) {
  const YAML::Node entries = ContentFiles::RequireSequence(root, kind, count, file);
  for (size_t i = 0; i < count; ++i) {
    const std::string where = std::string(kind) + " news " + std::to_string(i);
    headlines.push_back(ContentFiles::RequireText(entries[i], "headline", where, file));
    stories.push_back(ContentFiles::RequireText(entries[i], "story", where, file));
  }
}

}  // namespace

MarketTables MarketTables::Load(const std::filesystem::path& assetsDir) {
  const auto file = assetsDir / "content" / "news.yaml";
  const YAML::Node root = ContentFiles::ReadYaml(file);
  MarketTables tables;
  readNews(root, "good", GoodNewsCount, file, tables.goodNewsHeadLine, tables.goodNewsStory);
  readNews(root, "bad", BadNewsCount, file, tables.badNewsHeadLine, tables.badNewsStory);
  return tables;
}

}  // namespace tolvex
