/*
 * Turns the tab-separated files of the data directory into rows for the tests. Every reader goes
 * through ReadRows, which drops comments and blank lines and insists on an exact number of
 * columns, and then picks and converts the cells it needs. A file that cannot be opened or a
 * malformed row throws, so a test fails instead of passing on partial data. Nothing is cached
 * here: each call reads the disk again.
 */
#include "vocabulary/value_list_data.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace brennic::test {
namespace {

std::filesystem::path DataDir() {
  return std::filesystem::path(BRENNIC_SOURCE_DIR) / "vocabulary" / "data";
}

std::vector<std::vector<std::string>> ReadRows(const std::filesystem::path& path, size_t columns) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cols;
    std::stringstream cells(line);
    std::string cell;
    while (std::getline(cells, cell, '\t')) cols.push_back(cell);
    // std::getline yields no cell after a final tab, so an empty last column is added by hand:
    // "a", tab, "b", tab would otherwise count as two columns instead of three.
    if (!line.empty() && line.back() == '\t') cols.emplace_back();
    if (cols.size() != columns)
      throw std::runtime_error("bad row in " + path.string() + ": " + line);
    rows.push_back(std::move(cols));
  }
  return rows;
}

}  // namespace

std::vector<CatalogueRow> ReadCatalogue() {
  std::vector<CatalogueRow> rows;
  for (const auto& c : ReadRows(DataDir() / "value_lists.tsv", 5)) {
    rows.push_back({std::stoi(c[0]), c[2], c[3], c[4] == "*"});
  }
  return rows;
}

std::vector<TextRow> ReadValueTexts(const std::string& fileName) {
  std::vector<TextRow> rows;
  for (const auto& c : ReadRows(DataDir() / fileName, 7)) {
    // The files are UTF-8 and the two texts are converted here. The value stays a string because
    // it may be "all" or "id".
    rows.push_back({std::stoi(c[0]), c[1], c[2], FromUtf8(c[3]), FromUtf8(c[4]), c[5]});
  }
  return rows;
}

std::vector<TextRow> ReadAllValueTexts() {
  std::vector<std::string> files;
  for (const auto& item : std::filesystem::directory_iterator(DataDir())) {
    const std::string name = item.path().filename().string();
    if (name.starts_with("value_texts") && name.ends_with(".tsv")) files.push_back(name);
  }
  // The order in which a directory is listed is unspecified. Sorting keeps the rows in the same
  // order on every machine.
  std::sort(files.begin(), files.end());
  std::vector<TextRow> rows;
  for (const std::string& file : files) {
    for (TextRow& row : ReadValueTexts(file)) rows.push_back(std::move(row));
  }
  return rows;
}

std::set<int> ValuesOfNote(const std::string& note) {
  const std::string prefix = "texts for ";
  if (!note.starts_with(prefix)) throw std::runtime_error("no \"texts for\" note: " + note);
  std::set<int> values;
  std::stringstream parts(note.substr(prefix.size()));
  std::string part;
  while (std::getline(parts, part, ',')) {
    // A range's dash follows a digit; a leading one is a sign.
    const size_t dash = part.find('-', part.find_first_of("0123456789"));
    const int first = std::stoi(part.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
    for (int v = first; v <= last; ++v) values.insert(v);
  }
  return values;
}

}  // namespace brennic::test
