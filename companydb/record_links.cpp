// General links between keys of records and links between two persons, on the database's own
// link tables.
#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table/table.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {
namespace {

// PERSISTENT: the link tables' index numbers.
constexpr int32_t kLinkKeyIndex = 1;      // SystemUnit, KeyFrom, KeyTo
// Here and on the next index the key stops after two parts, so several rows can answer to one key.
constexpr int32_t kLinkFromIndex = 3;     // SystemUnit, KeyFrom
constexpr int32_t kLinkToIndex = 4;       // SystemUnit, KeyTo
constexpr int32_t kLinkKeyFromIndex = 6;  // KeyFrom alone
constexpr int32_t kPersonIdIndex = 0;     // RecordId
constexpr int32_t kPersonFromIndex = 5;   // from type, from number, to type, to number
constexpr int32_t kPersonToIndex = 6;     // to type, to number, ...

// Index keys hold the system unit as an integer, so the enum is converted before each search or
// range.
Variant SystemValue(TComboBox_GeLinksSystemUnit system) {
  return Variant::Integer(static_cast<int32_t>(system));
}

String Text(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsString();
}
int32_t Int(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsInteger();
}

// Deletes every row of the range on index; the range is left set.
void DeleteRange(TvqTable& table, int32_t index, const std::vector<Variant>& range) {
  table.SetIndexNumber(index);
  table.SetRange(range);
  // No Next is needed in the loop: Delete leaves the table on the following row, or at the end
  // after the last one.
  table.First();
  while (!table.Eof()) table.Delete();
}

// The tag flag decides which alternative the variant holds, also when no link is found: 0 with
// tag, an empty String without. A caller can therefore take the alternative it asked for without
// testing for a miss first.
std::variant<int32_t, String> FirstLinkValue(TvqTable& links, int32_t index,
                                             TComboBox_GeLinksSystemUnit system, const String& key,
                                             bool tag, const char16_t* tagField,
                                             const char16_t* keyField) {
  links.SetIndexNumber(index);
  if (!links.Findkey({SystemValue(system), Variant::Str(key)})) {
    if (tag) return int32_t{0};
    return String();
  }
  if (tag) return Int(links, tagField);
  return Text(links, keyField);
}

// One direction of a link between two persons. The members stand in the order of the parts of
// kPersonFromIndex, so Values can be passed to Findkey as it is.
struct PersonKey {
  int32_t fromType;
  String fromNumber;
  int32_t toType;
  String toNumber;
  std::vector<Variant> Values() const {
    return {Variant::Integer(fromType), Variant::Str(fromNumber), Variant::Integer(toType),
            Variant::Str(toNumber)};
  }
  // The same link seen from the other person: {1, "A", 2, "B"} becomes {2, "B", 1, "A"}.
  PersonKey Reversed() const { return {toType, toNumber, fromType, fromNumber}; }
};

void DeletePersonRowIfFound(TvqTable& links, const PersonKey& key) {
  links.SetIndexNumber(kPersonFromIndex);
  if (links.Findkey(key.Values())) links.Delete();
}

// Replaces the row of this direction rather than editing it, so nothing of an earlier row is
// carried over and a repeated insert does not add a second row.
void WritePersonRow(TvqTable& links, const PersonKey& key, const std::vector<Variant>& values) {
  DeletePersonRowIfFound(links, key);
  links.Insert();
  links.vqFieldByName(u"FromPersonType")->SetAsInteger(key.fromType);
  links.vqFieldByName(u"FromNumber")->SetAsString(key.fromNumber);
  links.vqFieldByName(u"ToPersonType")->SetAsInteger(key.toType);
  links.vqFieldByName(u"ToNumber")->SetAsString(key.toNumber);
  // The extra values go by position into the fields that follow ToNumber. If ToNumber is field 4,
  // values[0] lands in field 5 and values[1] in field 6, so the order of the table's fields is
  // part of the contract with callers.
  const TvqField* toNumber = links.vqFieldByName(u"ToNumber");
  int first = 0;
  while (links.vqFields(first) != toNumber) ++first;
  // More values than fields raise the field list's out-of-range error.
  for (size_t i = 0; i < values.size(); ++i) {
    links.vqFields(first + 1 + static_cast<int>(i))->SetAsVariant(values[i]);
  }
  links.Post();
}

}  // namespace

// Removes the links from this key in every system unit, because the index used holds KeyFrom
// alone.
void TvqDefaultDatabase::ClearGeLinks(const String& keyFrom) {
  TvqTable& links = tables::GeLinksTable(*this);
  InOneTransaction(*this, [&] { DeleteRange(links, kLinkKeyFromIndex, {Variant::Str(keyFrom)}); });
}

// Removes the links that lead to this key, but only those of the given system unit.
void TvqDefaultDatabase::ClearGeLinks(TComboBox_GeLinksSystemUnit system, const String& keyTo) {
  TvqTable& links = tables::GeLinksTable(*this);
  InOneTransaction(*this, [&] {
    DeleteRange(links, kLinkToIndex, {SystemValue(system), Variant::Str(keyTo)});
  });
}

// System unit and both keys identify a link. An existing row only gets new tags, while a new one
// gets its key fields as well.
void TvqDefaultDatabase::SetGeLinksValue(TComboBox_GeLinksSystemUnit system, const String& keyFrom,
                                         const String& keyTo, int32_t tagFrom, int32_t tagTo) {
  TvqTable& links = tables::GeLinksTable(*this);
  links.SetIndexNumber(kLinkKeyIndex);
  if (links.Findkey({SystemValue(system), Variant::Str(keyFrom), Variant::Str(keyTo)})) {
    links.Edit();
  } else {
    links.Insert();
    links.vqFieldByName(u"SystemUnit")->SetAsInteger(static_cast<int32_t>(system));
    links.vqFieldByName(u"KeyFrom")->SetAsString(keyFrom);
    links.vqFieldByName(u"KeyTo")->SetAsString(keyTo);
  }
  links.vqFieldByName(u"FromTag")->SetAsInteger(tagFrom);
  links.vqFieldByName(u"ToTag")->SetAsInteger(tagTo);
  links.Post();
}

// Looks from the KeyFrom side and answers the other end. GeLinksValueFrom is its mirror, searching
// by KeyTo.
std::variant<int32_t, String> TvqDefaultDatabase::GeLinksValueTo(TComboBox_GeLinksSystemUnit system,
                                                                 const String& keyFrom, bool tag) {
  return FirstLinkValue(tables::GeLinksTable(*this), kLinkFromIndex, system, keyFrom, tag, u"ToTag",
                        u"KeyTo");
}

std::variant<int32_t, String> TvqDefaultDatabase::GeLinksValueFrom(
    TComboBox_GeLinksSystemUnit system, const String& keyTo, bool tag) {
  return FirstLinkValue(tables::GeLinksTable(*this), kLinkToIndex, system, keyTo, tag, u"FromTag",
                        u"KeyFrom");
}

// keyFrom chooses the side on which key is searched, and returnFrom the side whose key or tag is
// listed; the two are independent.
String TvqDefaultDatabase::GeLinksValueList(bool keyFrom, TComboBox_GeLinksSystemUnit system,
                                            const String& key, const String& seperator,
                                            int32_t stringLenght, bool tag, bool returnFrom) {
  TvqTable& links = tables::GeLinksTable(*this);
  links.SetIndexNumber(keyFrom ? kLinkFromIndex : kLinkToIndex);
  links.SetRange({SystemValue(system), Variant::Str(key)});
  String result;
  // A value is left out only when it was added already: a value that is merely part of another
  // ("12" in "112") is a value of its own.
  std::vector<String> added;
  for (links.First(); !links.Eof(); links.Next()) {
    const String value = tag ? IntToStr(Int(links, returnFrom ? u"FromTag" : u"ToTag"))
                             : Text(links, returnFrom ? u"KeyFrom" : u"KeyTo");
    // The separator is counted for the first value too, and the closing mark is added on top of
    // the limit. With limit 10, separator ", " and values 100, 200, 300, the sums are 5, 8 and 13,
    // so the result is "100, 200, ...".
    if (static_cast<int64_t>(result.size() + seperator.size() + value.size()) > stringLenght) {
      result += seperator + u"...";
      break;
    }
    if (std::find(added.begin(), added.end(), value) != added.end()) continue;
    if (!result.empty()) result += seperator;
    result += value;
    added.push_back(value);
  }
  return result;
}

// A person can stand at either end of a link, so both directions are cleared in one transaction.
// The two values given are only the leading parts of each index, which takes in the links to all
// other persons.
void TvqDefaultDatabase::TableDeleteGePersonLink(int32_t personType, const String& personNumber) {
  TvqTable& links = tables::GePersonLinkTable(*this);
  const std::vector<Variant> person{Variant::Integer(personType), Variant::Str(personNumber)};
  InOneTransaction(*this, [&] {
    try {
      DeleteRange(links, kPersonFromIndex, person);
      DeleteRange(links, kPersonToIndex, person);
    } catch (...) {
      // DeleteRange leaves its range set, so it must be lifted here as well as after success.
      links.CancelRange();
      throw;
    }
    links.CancelRange();
  });
}

void TvqDefaultDatabase::TableDeleteGePersonLink(const GePersonLinkObject& obj) {
  // The object may be bound to the link table itself: its values are read before it moves.
  const int32_t recordId = obj.RecordId()->GetAsInteger();
  const int32_t relation = obj.RelationRecordId()->GetAsInteger();
  const PersonKey key{obj.FromPersonType()->GetAsInteger(), obj.FromNumber()->GetAsString(),
                      obj.ToPersonType()->GetAsInteger(), obj.ToNumber()->GetAsString()};
  TvqTable& links = tables::GePersonLinkTable(*this);
  InOneTransaction(*this, [&] {
    // Rows paired by record id are removed through the partner. If row 7 is passed with relation
    // 8, row 8 is deleted first and then row 7, provided that row 8 points back to 7.
    if (relation != 0) {
      links.SetIndexNumber(kPersonIdIndex);
      if (!links.Findkey({Variant::Integer(relation)})) return;
      // Read before the delete, after which the table no longer stands on the partner.
      const int32_t back = Int(links, u"RelationRecordId");
      links.Delete();
      if (back != recordId) throw Exception(u"Ósamræmi á milli vísana á recordid á venslum!");
      if (links.Findkey({Variant::Integer(back)})) links.Delete();
      return;
    }
    // Without a relation id the pair is found by its persons, in both directions; a direction that
    // has no row is passed over.
    DeletePersonRowIfFound(links, key);
    DeletePersonRowIfFound(links, key.Reversed());
  });
}

// Stores the link once from each side, with the same values in both rows. For a person linked to
// himself the two keys are equal, so the second write replaces the first and one row remains.
void TvqDefaultDatabase::TableInsertGePersonLink(int32_t fromPersonType, const String& fromNumber,
                                                 int32_t toPersonType, const String& toNumber,
                                                 const std::vector<Variant>& values) {
  TvqTable& links = tables::GePersonLinkTable(*this);
  const PersonKey key{fromPersonType, fromNumber, toPersonType, toNumber};
  InOneTransaction(*this, [&] {
    WritePersonRow(links, key, values);
    WritePersonRow(links, key.Reversed(), values);
  });
}

}  // namespace brennic
