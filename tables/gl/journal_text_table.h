// The standard journal texts (GLJTEXT): a short code that a journal's description or a line's
// text may name, with the text and the account, dimensions and reference that go with it.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

class TTableGLJournalText : public TBoundTable<GLJournalTextObject> {
 public:
  TTableGLJournalText() : TBoundTable(u"COMPANY", IDTABLEGLJOURNALTEXT) {}
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGLJournalText"; }
  // Text keeps its trailing blanks.
  void DoCreateFields() override;
};

}  // namespace brennic
