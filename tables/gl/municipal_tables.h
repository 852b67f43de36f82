// The institutions (GLSTOFNU) and case categories (GLMALAFL) of municipal accounting, and the
// shareholder statement rows of the tax form (GLRS2045).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

// A refusal points at the field of the last failing check.
class TTableGLStofnun : public TBoundTable<GLStofnunObject> {
 public:
  TTableGLStofnun() : TBoundTable(u"COMPANY", IDTABLEGLSTOFNUN) {}
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGLStofnun"; }
  void DoCreateFields() override;
};

class TTableGLMalafl : public TBoundTable<GLMalaflObject> {
 public:
  TTableGLMalafl() : TBoundTable(u"COMPANY", IDTABLEGLMALAFL) {}
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGLMalafl"; }
  void DoCreateFields() override;
};

class TTableGlRsk2045 : public TBoundTable<GLRS2045Object> {
 public:
  TTableGlRsk2045() : TBoundTable(u"COMPANY", IDTABLEGLRSK2045) {}

 protected:
  String ClassName() const override { return u"_TTableGlRsk2045"; }
  void DoCreateFields() override;
};

}  // namespace brennic
