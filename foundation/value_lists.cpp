#include "foundation/value_lists.h"

#include <algorithm>

#include "foundation/list_error.h"

namespace brennic {

int TIntegerList::IndexOf(int32_t value) const {
  const auto found = std::find(fList.begin(), fList.end(), value);
  return found == fList.end() ? -1 : static_cast<int>(found - fList.begin());
}

int32_t TIntegerList::GetItem(int index) const {
  CheckListIndex(index, Count());
  return fList[static_cast<size_t>(index)];
}

void TIntegerList::SetItem(int index, int32_t value) {
  CheckListIndex(index, Count());
  fList[static_cast<size_t>(index)] = value;
}

void TMessageListStringList::AddMessage(const String& theMessage, TvqOutcomeItemType messageType) {
  StringList::Add(theMessage);
  fTypes.push_back(messageType);
}

void TMessageListStringList::InsertMessage(int index, const String& theMessage,
                                           TvqOutcomeItemType messageType) {
  CheckListIndex(index, Count() + 1);
  StringList::Insert(index, theMessage);
  fTypes.insert(fTypes.begin() + index, messageType);
}

TvqOutcomeItemType TMessageListStringList::MessageType(int index) const {
  CheckListIndex(index, Count());
  return fTypes[static_cast<size_t>(index)];
}

void TMessageListStringList::Delete(int index) {
  CheckListIndex(index, Count());
  StringList::Delete(index);
  fTypes.erase(fTypes.begin() + index);
}

int TBlobList::Find(const String& name) const {
  for (size_t i = 0; i < size(); ++i) {
    if ((*this)[i]->Name == name) return static_cast<int>(i);
  }
  return -1;
}

void TDownPaymentRecord::Init() {
  RecordId = 0;
  DownPaymentList.reset();
  LotteryPayment = false;
}

void TDownPaymentRecord::Clear() {
  RecordId = 0;
  DownPaymentList.reset();
}

}  // namespace brennic
