/*
 * Writes a work-point id as a one-key JSON object and reads it back, with a plain text scan where
 * parsing yields no string id.
 */
#include "tables/or/application_work_point.h"

#include <nlohmann/json.hpp>

namespace brennic {
namespace {

constexpr char kWorkPointKey[] = "WorkPointId";

}  // namespace

String WorkPointMemoText(const String& workPointId) {
  nlohmann::json memo = nlohmann::json::object();
  memo[kWorkPointKey] = ToUtf8(workPointId);
  return FromUtf8(memo.dump());
}

String WorkPointIdOfMemo(const String& memo) {
  const nlohmann::json parsed = nlohmann::json::parse(ToUtf8(memo), nullptr, false);
  if (parsed.is_object()) {
    const auto id = parsed.find(kWorkPointKey);
    if (id != parsed.end() && id->is_string()) return FromUtf8(id->get<std::string>());
  }
  // In {WorkPointId:"12"} the colon is at 12, so the id runs from 14 up to the quote at 16.
  const size_t start = memo.find(u":\"");
  if (start == String::npos) return String();
  const size_t from = start + 2;
  const size_t end = memo.find(u'"', from);
  return memo.substr(from, end == String::npos ? String::npos : end - from);
}

}  // namespace brennic
