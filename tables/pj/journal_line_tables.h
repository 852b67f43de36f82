// The project journal lines: open lines (PJJLINE.DAT) and posted lines (PJPJLINE.DAT), both in
// the company folder with the definition of PJJLINE; each binds PjJournalLineObject. The rules
// come with the projects module.
#pragma once

#include "records/base/base_line_table.h"

namespace brennic {

class PjJournalLineObject;

class TTablePjJournalLine : public BaseLineTable {
 public:
  TTablePjJournalLine();
  PjJournalLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePjJournalLine"; }

 private:
  PjJournalLineObject* fObj = nullptr;
};

class TTablePjPostedJournalLine : public TTablePjJournalLine {
 public:
  TTablePjPostedJournalLine();

 protected:
  String ClassName() const override { return u"_TTablePjPostedJournalLine"; }
};

}  // namespace brennic
