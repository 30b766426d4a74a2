#pragma once
// The rules of the file selection and sort dialog without its window: the
// boxes read from the display masks, the "all" boxes kept in step with the
// type boxes, the changed state, the checks before a save and the masks a
// save writes. The window shows these values and hands its clicks here.
#include <QString>
#include <array>

namespace quorvane {

namespace selection {

// The type boxes of each group: pictures 1 to 9 (9 is mask place 20),
// videos 1 to 4, audios 1 to 6. Video 4 and audio 6 (the streaming types)
// are never ticked and always write "0".
inline constexpr int PictureBoxes = 9;
inline constexpr int VideoBoxes = 4;
inline constexpr int AudioBoxes = 6;
enum class Group { Pictures, Videos, Audios };

// Why a save is refused.
enum class Refusal { None, NoFileType, NoSortOrder };

class SelectionSortModel {
public:
    // The boxes of the stored choice: a box is ticked exactly when its mask
    // character is "1" (a place beyond the mask's end is unticked); a sort
    // order outside 1 to 4 selects no option. Unchanged afterwards.
    void Load(const QString &pictureMask, const QString &videoMask, const QString &audioMask, int sortOrder,
              bool descending);

    // The user's clicks, each with the box's new state.
    void ClickAllTypes(bool ticked);
    void ClickAll(Group group, bool ticked);
    void ClickType(Group group, int box, bool ticked);
    void ClickSortOrder(int order);
    void ClickDescending(bool ticked);

    bool Type(Group group, int box) const;
    bool All(Group group) const;
    bool AllTypes() const { return m_allTypes; }
    int SortOrder() const { return m_sortOrder; }
    bool Descending() const { return m_descending; }
    // A box of the group that the user can tick (not the streaming ones).
    static bool Usable(Group group, int box);
    static int BoxCount(Group group);

    // Save enabled and the exit button reading "Cancel".
    bool Changed() const { return m_changed; }
    void MarkChanged() { m_changed = true; }
    void MarkUnchanged() { m_changed = false; }

    Refusal Validate() const;

    // The masks a save writes: 20 characters "0"/"1" each.
    QString PictureMask() const;
    QString VideoMask() const;
    QString AudioMask() const;

private:
    std::array<bool, PictureBoxes + 1> &boxes(Group group);
    const std::array<bool, PictureBoxes + 1> &boxes(Group group) const;
    bool &all(Group group);
    bool groupTicked(Group group) const;
    void fitAllTypes();

    std::array<bool, PictureBoxes + 1> m_pictures{}, m_videos{}, m_audios{};
    bool m_allPictures = false, m_allVideos = false, m_allAudios = false, m_allTypes = false;
    int m_sortOrder = 0;
    bool m_descending = false;
    bool m_changed = false;
};

} // namespace selection

} // namespace quorvane
