#pragma once

#include "engine/gameplay.h"
#include "frame/localize/text_table.h"

namespace bw {

/// Whenever the game goes to the background, plans a fresh series of reminders that invite the player back.
class LocalNotificationManager : public Component {
public:
    static inline Ref<LocalNotificationManager> Instance;

    List<TextKey> notiTexts;  ///< Their count is the number of reminders, up to eight.
    bool isAd = false;        ///< An interstitial was asked for, so a pause is not the player leaving.

    static void Describe(Schema<LocalNotificationManager>& s);
    void Start() override;
    void OnAppPause(bool paused) override;

    void CreateChannel();
    void SetNotification();
    /// One that would fall due before ten in the morning is put off until then.
    void Set(int id, int delayMinutes, const std::string& title, const std::string& message);
    void CancelAll();
};

}  // namespace bw
