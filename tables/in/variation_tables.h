// The variation registers of the company folder: the values (INVATEXT.DAT), the dimension heads
// (INVAHEAD.DAT) and each head's lines, one per value of the dimension (INVALINE.DAT, numbered
// on index 0: HeadId, SequenceNumber). Each binds its record object; the rules come with the
// inventory module.
#pragma once

#include "db/table/table.h"

namespace brennic {

class INVariationTextObject;
class INVariationHeadObject;
class INVariationLineObject;

class TTableINVariationText : public TvqTable {
 public:
  TTableINVariationText();
  INVariationTextObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINVariationText"; }

 private:
  INVariationTextObject* fObj = nullptr;
};

class TTableINVariationHead : public TvqTable {
 public:
  TTableINVariationHead();
  INVariationHeadObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINVariationHead"; }

 private:
  INVariationHeadObject* fObj = nullptr;
};

class TTableINVariationLine : public TvqTable {
 public:
  TTableINVariationLine();
  INVariationLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINVariationLine"; }

 private:
  INVariationLineObject* fObj = nullptr;
};

}  // namespace brennic
