#pragma once

#include "frame/localize/localization.h"

namespace bw {

/// Keeps something on its object in the current language.
class BaseLocalizationUI : public Component {
public:
    TextKey id;  ///< Left out when code gives the key with `Set`.

    static void Describe(Schema<BaseLocalizationUI>& s);
    void OnCreate() override;

    /// Binds the component to a key and shows its entry at once.
    void Set(std::string_view key);

protected:
    virtual void UpdateUIComponent(const RuntimeVocabularyEntry& entry) = 0;

private:
    void Apply();
};

/// Fills the Text or WorldText of its object: `LocalizationText: {id: Common/OkText}`.
class LocalizationText : public BaseLocalizationUI {
public:
    List<std::string> params;  ///< What "{0}", "{1}" and so on stand for.

    static void Describe(Schema<LocalizationText>& s);
    void OnLoad() override;

    using BaseLocalizationUI::Set;
    void Set(std::string_view key, List<std::string> arguments);

private:
    void UpdateUIComponent(const RuntimeVocabularyEntry& entry) override;
};

/// Gives the Image of its object the picture that the entry names.
class LocalizationImage : public BaseLocalizationUI {
private:
    void UpdateUIComponent(const RuntimeVocabularyEntry& entry) override;
};

}  // namespace bw
