// The donor journals: batches of gifts (heads "DOJHEAD.DAT", lines "DOJLINE.DAT") and their
// posted twins ("DOPJHEAD.DAT", "DOPJLINE.DAT"), which bind their own record definition beside
// the journal's to the same fields.
#pragma once

#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"

namespace brennic {

class DonorJournalHeadObject;
class DonorJournalLineObject;
class PostedDonorJournalHeadObject;
class PostedDonorJournalLineObject;

class TTableDoDonorJournalHead : public BaseHeadTable {
 public:
  TTableDoDonorJournalHead();
  DonorJournalHeadObject* Obj() const { return fObj; }
  // The posted line class for a posted head, the journal line class otherwise.
  const TableClassInfo* DetailTableClass() const override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableDoDonorJournalHead"; }

 private:
  DonorJournalHeadObject* fObj = nullptr;
};

class TTableDoPostedDonorJournalHead : public TTableDoDonorJournalHead {
 public:
  TTableDoPostedDonorJournalHead();
  PostedDonorJournalHeadObject* PostedObj() const { return fPostedObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableDoPostedDonorJournalHead"; }

 private:
  PostedDonorJournalHeadObject* fPostedObj = nullptr;
};

class TTableDoDonorJournalLine : public BaseLineTable {
 public:
  TTableDoDonorJournalLine();
  DonorJournalLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableDoDonorJournalLine"; }

 private:
  DonorJournalLineObject* fObj = nullptr;
};

class TTableDoPostedDonorJournalLine : public TTableDoDonorJournalLine {
 public:
  TTableDoPostedDonorJournalLine();
  PostedDonorJournalLineObject* PostedObj() const { return fPostedObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableDoPostedDonorJournalLine"; }

 private:
  PostedDonorJournalLineObject* fPostedObj = nullptr;
};

}  // namespace brennic
