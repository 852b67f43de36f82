// The controller's messages as a test reads them.
#pragma once

#include <vector>

#include "tables/gl/property_tax/fastegj_controller.h"

namespace brennic::test {

struct PropertyTaxMessages : TFastegjMessageSink {
  void Information(const String& text) override { information.push_back(text); }
  void Warning(const String& text) override { warnings.push_back(text); }
  void Error(const String& text) override { errors.push_back(text); }
  std::vector<String> information, warnings, errors;
};

}  // namespace brennic::test
