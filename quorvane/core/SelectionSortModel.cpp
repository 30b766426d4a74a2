#include "quorvane/core/SelectionSortModel.h"

namespace quorvane {

namespace selection {

namespace {
bool ticked(const QString &mask, int place)
{
    return place >= 1 && place <= mask.size() && mask.at(place - 1) == QLatin1Char('1');
}
QChar digit(bool on)
{
    return on ? QLatin1Char('1') : QLatin1Char('0');
}
} // namespace

int SelectionSortModel::BoxCount(Group group)
{
    switch (group) {
    case Group::Pictures: return PictureBoxes;
    case Group::Videos: return VideoBoxes;
    case Group::Audios: return AudioBoxes;
    }
    return 0;
}

bool SelectionSortModel::Usable(Group group, int box)
{
    if (box < 1 || box > BoxCount(group))
        return false;
    return !(group == Group::Videos && box == VideoBoxes) && !(group == Group::Audios && box == AudioBoxes);
}

std::array<bool, PictureBoxes + 1> &SelectionSortModel::boxes(Group group)
{
    return group == Group::Pictures ? m_pictures : group == Group::Videos ? m_videos : m_audios;
}

const std::array<bool, PictureBoxes + 1> &SelectionSortModel::boxes(Group group) const
{
    return group == Group::Pictures ? m_pictures : group == Group::Videos ? m_videos : m_audios;
}

bool &SelectionSortModel::all(Group group)
{
    return group == Group::Pictures ? m_allPictures : group == Group::Videos ? m_allVideos : m_allAudios;
}

bool SelectionSortModel::Type(Group group, int box) const
{
    return box >= 1 && box <= BoxCount(group) && boxes(group)[std::size_t(box)];
}

bool SelectionSortModel::All(Group group) const
{
    return group == Group::Pictures ? m_allPictures : group == Group::Videos ? m_allVideos : m_allAudios;
}

bool SelectionSortModel::groupTicked(Group group) const
{
    for (int box = 1; box <= BoxCount(group); ++box)
        if (Usable(group, box) && !Type(group, box))
            return false;
    return true;
}

void SelectionSortModel::fitAllTypes()
{
    m_allTypes = m_allPictures && m_allVideos && m_allAudios;
}

void SelectionSortModel::Load(const QString &pictureMask, const QString &videoMask, const QString &audioMask,
                              int sortOrder, bool descending)
{
    *this = SelectionSortModel();
    for (int box = 1; box <= 8; ++box)
        m_pictures[std::size_t(box)] = ticked(pictureMask, box);
    m_pictures[9] = ticked(pictureMask, 20);
    for (int box = 1; box < VideoBoxes; ++box)
        m_videos[std::size_t(box)] = ticked(videoMask, box);
    for (int box = 1; box < AudioBoxes; ++box)
        m_audios[std::size_t(box)] = ticked(audioMask, box);
    for (Group group : {Group::Pictures, Group::Videos, Group::Audios})
        all(group) = groupTicked(group);
    fitAllTypes();
    m_sortOrder = sortOrder >= 1 && sortOrder <= 4 ? sortOrder : 0;
    m_descending = descending;
    m_changed = false;
}

void SelectionSortModel::ClickAllTypes(bool on)
{
    for (Group group : {Group::Pictures, Group::Videos, Group::Audios})
        ClickAll(group, on);
    m_allTypes = on;
}

void SelectionSortModel::ClickAll(Group group, bool on)
{
    all(group) = on;
    for (int box = 1; box <= BoxCount(group); ++box) {
        if (!Usable(group, box) || Type(group, box) == on)
            continue;
        boxes(group)[std::size_t(box)] = on;
        m_changed = true;
    }
    fitAllTypes();
}

void SelectionSortModel::ClickType(Group group, int box, bool on)
{
    if (!Usable(group, box))
        return;
    boxes(group)[std::size_t(box)] = on;
    m_changed = true;
    if (!on) {
        all(group) = false;
        m_allTypes = false;
    } else if (groupTicked(group)) {
        all(group) = true;
        fitAllTypes();
    }
}

void SelectionSortModel::ClickSortOrder(int order)
{
    if (order >= 1 && order <= 4)
        m_sortOrder = order;
    m_changed = true;
}

void SelectionSortModel::ClickDescending(bool on)
{
    m_descending = on;
    m_changed = true;
}

Refusal SelectionSortModel::Validate() const
{
    bool any = false;
    for (Group group : {Group::Pictures, Group::Videos, Group::Audios})
        for (int box = 1; box <= BoxCount(group); ++box)
            any = any || (Usable(group, box) && Type(group, box));
    if (!any)
        return Refusal::NoFileType;
    if (m_sortOrder < 1 || m_sortOrder > 4)
        return Refusal::NoSortOrder;
    return Refusal::None;
}

QString SelectionSortModel::PictureMask() const
{
    QString mask;
    for (int box = 1; box <= 8; ++box)
        mask += digit(m_pictures[std::size_t(box)]);
    mask += QString(11, QLatin1Char('0'));
    mask += digit(m_pictures[9]);
    return mask;
}

QString SelectionSortModel::VideoMask() const
{
    QString mask;
    for (int box = 1; box <= VideoBoxes; ++box)
        mask += digit(Usable(Group::Videos, box) && m_videos[std::size_t(box)]);
    return mask + QString(20 - VideoBoxes, QLatin1Char('0'));
}

QString SelectionSortModel::AudioMask() const
{
    QString mask;
    for (int box = 1; box <= AudioBoxes; ++box)
        mask += digit(Usable(Group::Audios, box) && m_audios[std::size_t(box)]);
    return mask + QString(20 - AudioBoxes, QLatin1Char('0'));
}

} // namespace selection

} // namespace quorvane
