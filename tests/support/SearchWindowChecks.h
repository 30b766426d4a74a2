#pragma once
// Steps and checks both programs' search windows share (sharedwindows/FindFilesWindow.h).
#include "controls/BalloonTips.h"
#include "controls/ExplorerTreeView.h"
#include "platform/ui/GraphicControls.h"
#include "sharedwindows/FindFilesWindow.h"
#include "sharedwindows/SearchResultList.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace support {

// Lists what the type finds under the folder and selects the line of `path`.
inline void ListAndSelect(FindFilesWindow &window, const QString &folder, const QString &path, int type = 0)
{
    window.FileType->setCurrentIndex(type);
    window.FolderTree->setPath(folder);
    window.FileName_GotFocus(); // Start again, not Show
    window.startButton_Click();
    const int row = int(window.HoldList.indexOf(path));
    ASSERT_GE(row, 0) << path.toStdString();
    window.FileList->setCurrentRow(row);
}

// Just hidden (Esc, the close box): still loaded, its results, count and
// Start caption reset.
inline void ExpectHiddenWithResultsReset(const FindFilesWindow &window)
{
    EXPECT_TRUE(window.isLoaded());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.FileList->count(), 0);
    EXPECT_EQ(window.Count3->caption(), QString());
    EXPECT_EQ(window.startButton->text(), QStringLiteral("&Start"));
}

// The balloon help follows the program's option (`option`) at each
// activation: the nine tips once it is on, none once it is off.
inline void ExpectBalloonsFollowTheOption(FindFilesWindow &window, bool &option)
{
    option = false;
    window.Form_Activate();
    EXPECT_EQ(window.BalloonOCX->TipCount(), 0);
    option = true;
    window.Form_Activate();
    EXPECT_EQ(window.BalloonOCX->TipCount(), 9);
    EXPECT_TRUE(window.BalloonHelpShown);
    option = false;
    window.Form_Activate();
    EXPECT_EQ(window.BalloonOCX->TipCount(), 0);
    EXPECT_FALSE(window.BalloonHelpShown);
    option = true;
    window.Form_Activate();
    EXPECT_EQ(window.BalloonOCX->TipCount(), 9);
}

} // namespace support
