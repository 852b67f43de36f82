// Copies an order read from UBL into the order model.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "documents/edoc/order_interfaces.h"
#include "documents/edoc/order_model.h"

namespace pugi {
class xml_document;
}

namespace brennic {

// The mappings a row mapper may offer between a model object and its other forms; each answers
// null when it offers none. The JSON and XML forms are shared so that this header needs only
// their declarations.
template <class T>
class IRowMapper {
 public:
  virtual ~IRowMapper() = default;
  virtual std::unique_ptr<T> MapRow(const void* valueObj) = 0;
  virtual std::shared_ptr<nlohmann::json> MapRowToJson(const T& rmObj) = 0;
  virtual std::unique_ptr<T> MapJsonToRmObj(const nlohmann::json& jsonObj) = 0;
  virtual std::shared_ptr<pugi::xml_document> MapRowToXML(const T& rmObj) = 0;
  virtual std::unique_ptr<T> MapXMLToRmObj(const pugi::xml_document& xmlObj) = 0;
};

class TBDocOrderRowMapper : public IRowMapper<TBDOCOrder> {
 public:
  std::unique_ptr<TBDOCOrder> MapRow(const void*) override { return nullptr; }
  std::shared_ptr<nlohmann::json> MapRowToJson(const TBDOCOrder&) override { return nullptr; }
  std::unique_ptr<TBDOCOrder> MapJsonToRmObj(const nlohmann::json&) override { return nullptr; }
  std::shared_ptr<pugi::xml_document> MapRowToXML(const TBDOCOrder&) override { return nullptr; }
  std::unique_ptr<TBDOCOrder> MapXMLToRmObj(const pugi::xml_document&) override { return nullptr; }

  // A new order for the caller; null for a null order. Throws what the order's getters throw,
  // and EConvertError for an issue date that is not decimal Unix seconds.
  std::unique_ptr<TBDOCOrder> MapRowBDocs(const IvqBDocsOrder* intObj) const;
};

}  // namespace brennic
