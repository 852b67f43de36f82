// The documents and codes of a customs declaration head while the head is current: a list of
// value objects filled from the head's misc rows and changed in memory; only entries without a
// stored row reach the disk when the head is posted.
#pragma once

#include <memory>
#include <vector>

#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "platform/variant.h"

namespace brennic {

// PERSISTENT: the EUR document of the shipment is the entry of type 1 and code "EUR".
inline constexpr int32_t kEuroDocumentType = 1;
inline constexpr const char16_t* kEuroDocumentCode = u"EUR";

template <class Entry>
class TCustomsMiscList {
 public:
  using Entries = std::vector<std::unique_ptr<Entry>>;

  const Entries& Items() const { return fEntries; }
  void Clear() { fEntries.clear(); }

  void AddMiscCode(int32_t typeOfId, const String& code) {
    for (const auto& entry : fEntries) {
      if (entry->TypeOfId == typeOfId && CompareTextIcelandic(entry->Code, code) == 0) return;
    }
    Append(typeOfId, code, String());
  }

  String EuroString() const {
    const Entry* entry = FindEuro();
    return entry != nullptr ? entry->MiscCode : String();
  }
  void SetEuroString(const String& value) {
    Entry* entry = FindEuro();
    if (value.empty()) {
      if (entry != nullptr) {
        std::erase_if(fEntries, [entry](const auto& item) { return item.get() == entry; });
      }
    } else if (entry != nullptr) {
      entry->MiscCode = value;
    } else {
      Append(kEuroDocumentType, kEuroDocumentCode, value);
    }
  }

  // The misc rows of the head (index 0: head id, sequence number); the range goes on every way
  // out.
  void Load(TvqTable& misc, int32_t headId) {
    fEntries.clear();
    misc.SetIndexNumber(0);
    misc.SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
    struct RangeEnd {
      TvqTable& table;
      ~RangeEnd() { table.CancelRange(); }
    } rangeEnd{misc};
    for (misc.First(); !misc.Eof(); misc.Next()) {
      auto entry = std::make_unique<Entry>();
      misc.AssignFields(*entry);
      fEntries.push_back(std::move(entry));
    }
  }

  // Inserts the entries that have no stored row. An inserted entry takes the stored key, so
  // that a second post without a reload finds it and does not insert it again.
  void Post(TvqTable& misc, int32_t headId) {
    misc.SetIndexNumber(0);
    for (const auto& entry : fEntries) {
      if (misc.Findkey({Variant::Integer(entry->HeadId), Variant::Integer(entry->SequenceNumber)})) {
        continue;
      }
      entry->HeadId = headId;
      misc.Insert();
      misc.AssignFromValueObject(*entry);
      misc.Post();
      entry->HeadId = misc.vqFieldByName(u"HeadId")->GetAsInteger();
      entry->SequenceNumber = misc.vqFieldByName(u"SequenceNumber")->GetAsInteger();
    }
  }

  // Deletes the head's misc rows and empties the list; the range goes on every way out.
  void DeleteStored(TvqTable& misc, int32_t headId) {
    misc.SetIndexNumber(0);
    misc.SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
    struct RangeEnd {
      TvqTable& table;
      ~RangeEnd() { table.CancelRange(); }
    } rangeEnd{misc};
    misc.First();
    while (!misc.Eof()) misc.Delete();
    fEntries.clear();
  }

 private:
  Entry* FindEuro() const {
    for (const auto& entry : fEntries) {
      if (entry->TypeOfId == kEuroDocumentType && entry->Code == kEuroDocumentCode) {
        return entry.get();
      }
    }
    return nullptr;
  }
  void Append(int32_t typeOfId, const String& code, const String& miscCode) {
    auto entry = std::make_unique<Entry>();
    entry->TypeOfId = typeOfId;
    entry->Code = code;
    entry->MiscCode = miscCode;
    fEntries.push_back(std::move(entry));
  }

  Entries fEntries;
};

}  // namespace brennic
