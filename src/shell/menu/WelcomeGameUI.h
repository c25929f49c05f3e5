/*
 * Declares the panel that asks for a name, with the length limits and the name lists that its
 * random suggestions draw on.
 */
#pragma once

#include <string>
#include <vector>

#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

class UIButton;

/// Asks a new player for a name.
class WelcomeGameUI : public UIPanel {
public:
    // NameIsLongEnough applies the lower limit, RandomizeName the upper one.
    static constexpr int kShortestName = 2, kLongestName = 20;  ///< characters

    using Names = std::vector<std::string>;

    engine::Ref<engine::ui::InputField> input_playername;
    engine::Ref<UIButton> confirmButton;
    engine::Ref<engine::ui::Text> shortNameAdvise;

    // Each list needs an entry, and some pair must fit kLongestName, or RandomizeName would not
    // finish. The longest pairs here, such as "Michael Rodriguez", have 17 characters.
    Names firstNamesEnglish{"John", "Emily", "Michael", "Sophia", "David", "Emma", "James", "Olivia", "Robert", "Ava"};
    Names lastNamesEnglish{"Smith",  "Johnson", "Williams", "Brown",     "Jones",
                           "Garcia", "Miller",  "Davis",    "Rodriguez", "Martinez"};
    Names firstNamesPortuguese{"João",     "Ana",  "Carlos",  "Maria",  "Pedro",
                               "Fernanda", "José", "Isabela", "Rafael", "Sofia"};
    Names lastNamesPortuguese{"Silva", "Santos",  "Oliveira", "Souza",    "Pereira",
                              "Costa", "Almeida", "Ribeiro",  "Carvalho", "Ferreira"};

    void Open() override;
    void RandomizeName();
    void SetPlayerName();

private:
    // Puts a suggestion in the field, so the player can confirm without typing.
    void Start() override { RandomizeName(); }
    void Update() override;
    bool NameIsLongEnough() const;
};

}  // namespace KorvelStudios
