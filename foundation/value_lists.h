// Small lists that tables, services and upgrade steps pass between each other: integers,
// messages tagged with their kind, stored blobs, image links and down payments.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/memory_stream.h"
#include "platform/string_list.h"

namespace brennic {

class TIntegerList {
 public:
  void Add(int32_t value) { fList.push_back(value); }
  void AddIfNotInList(int32_t value) {
    if (IndexOf(value) == -1) Add(value);
  }
  void Clear() { fList.clear(); }
  int Count() const { return static_cast<int>(fList.size()); }
  int IndexOf(int32_t value) const;  // the first position, -1 when absent
  // Throw EListError outside 0..Count()-1.
  int32_t GetItem(int index) const;
  void SetItem(int index, int32_t value);

 private:
  std::vector<int32_t> fList;
};

enum TvqOutcomeItemType : uint8_t {
  _None = 0,
  _Error,
  _Warning,
  _Info,
  _Transaction,
  _Customer,
  _Check,
  _Amount,
  _Items,
};

// A string list whose every line carries the kind of its message.
class TMessageListStringList : public StringList {
 public:
  void AddMessage(const String& theMessage, TvqOutcomeItemType messageType);
  void InsertMessage(int index, const String& theMessage, TvqOutcomeItemType messageType);
  TvqOutcomeItemType MessageType(int index) const;
  // The base list's changes, kept in step with the kinds; a plain line has the kind _None.
  void Add(const String& line) { AddMessage(line, _None); }
  void Insert(int index, const String& line) { InsertMessage(index, line, _None); }
  void Delete(int index);
  void Clear() {
    StringList::Clear();
    fTypes.clear();
  }

 private:
  std::vector<TvqOutcomeItemType> fTypes;  // in step with the lines
};

struct TBlobItem {
  int32_t HeadID = -1;  // until a head row stores the item
  String Name;
  TMemoryStream Blob;  // empty with the item, freed with it
  int32_t TableRecordId = 0;
  int32_t MiscID = 0;
  String FileType;
  String Text;
};

class TBlobList : public std::vector<std::unique_ptr<TBlobItem>> {
 public:
  // The first item whose Name is exactly name (case counts); -1 when none.
  int Find(const String& name) const;
};

struct TGeImLinkItem {
  int32_t TableId = 0;
  int32_t TableRecordId = 0;
  int32_t SeqNum = 0;
  String Filename;
  String Path;
  int32_t imgType = 0;
};
using TGeImLinkList = std::vector<std::unique_ptr<TGeImLinkItem>>;

struct TDownPaymentItem {
  String InvoiceNumber;
  int32_t ArtransRecordid = 0;
};
using TDownPaymentList = std::vector<std::unique_ptr<TDownPaymentItem>>;

struct TDownPaymentRecord {
  int32_t RecordId = 0;
  std::unique_ptr<TDownPaymentList> DownPaymentList;
  bool LotteryPayment = false;

  void Init();
  // RecordId 0 and the list freed with its items; LotteryPayment stays.
  void Clear();
};

}  // namespace brennic
