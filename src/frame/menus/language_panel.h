#pragma once

#include "frame/popups/panel.h"

namespace bw {

class Text;

/// Lets the player choose the language. Its initialisation is what makes the saved language current.
class LanguagePanel : public Panel {
public:
    static inline Ref<LanguagePanel> Instance;

    Ref<Object> holder;  ///< Has one button for each language as its children.
    Color defC = kWhite;
    Color pickC = Color::Hex(0xff1e1e);  ///< The chosen language's name.

    static void Describe(Schema<LanguagePanel>& s);
    void OnLoad() override;
    void PostInit() override;

    /// `first` marks an opening that the player did not ask for, which analytics does not count.
    void SetUp(bool first);
    /// The panel stays open.
    void Select(const std::string& key);
    void UpdateSelected();

private:
    Text& NameAt(size_t position) const;
    static std::string SavedCode();
};

}  // namespace bw
