// How a value or link table follows the attribute head it is linked to, through the chained
// after-scroll link, so that details linked one after another all follow the head.
#pragma once

#include "db/table/table.h"
#include "records/base/after_scroll_link.h"

namespace brennic {

class TTableCRAttributeHead;

class TCRAttributeMasterLink {
 public:
  explicit TCRAttributeMasterLink(TvqTable& detail) : fDetail(detail) {}
  // Frees the own head unless the database frees its tables itself.
  ~TCRAttributeMasterLink();
  TCRAttributeMasterLink(const TCRAttributeMasterLink&) = delete;
  TCRAttributeMasterLink& operator=(const TCRAttributeMasterLink&) = delete;

  TTableCRAttributeHead* Linked() const { return fLinked; }
  // Installs afterScroll on head (null: unlinks). false when head is already the linked one.
  bool Link(TTableCRAttributeHead* head, TvqTable::NotifyEvent afterScroll);
  // The detail's rows of the linked head on indexNumber (HeadId first), on the first of them;
  // then the handler the head had before this link (dataSet null: only the range).
  void Follow(int32_t indexNumber, TvqTable* dataSet);
  // A new detail row names the linked head.
  void FillHeadId(TvqField& headId) const;
  // The linked head, or the own one (made on the detail's database) on the row of headId.
  TTableCRAttributeHead& Head(int32_t headId);

 private:
  TvqTable& fDetail;
  TTableCRAttributeHead* fLinked = nullptr;
  TAfterScrollLink fScrollLink;
  TTableCRAttributeHead* fOwnHead = nullptr;
};

}  // namespace brennic
