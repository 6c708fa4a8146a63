// Placeholder until the tokenizer lands: one symbol token per line, default attributes.
#include "highlight/highlighter.h"

namespace auswerten::highlight {

namespace {

class Platzhalter final : public SynAnySyn {
 public:
  explicit Platzhalter(std::string_view name) : name_(name) {}
  std::string_view Name() const override { return name_; }
  std::string_view Bezeichnerzeichen() const override {
    return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
  }
  const Attribut& AttributFuer(TokenArt) const override { return attribut_; }
  void Tokenisiere(std::string_view zeile, std::vector<Token>& tokens) const override {
    tokens.clear();
    if (!zeile.empty()) tokens.push_back({0, static_cast<std::uint32_t>(zeile.size()), TokenArt::Symbol});
  }

 private:
  std::string_view name_;
  Attribut attribut_;
};

}  // namespace

const SynAnySyn& SynAnySyn1() {
  static const Platzhalter h("SynAnySyn1");
  return h;
}
const SynAnySyn& SynAnySyn2() {
  static const Platzhalter h("SynAnySyn2");
  return h;
}

}  // namespace auswerten::highlight
