#pragma once
// The folder tree's twenty node pictures (16 x 16), numbered from 1. Each kind
// of node has a normal picture, one shown while it is selected and one for
// the nodes on the way from its root to the selected node; the on-the-path
// pictures carry a blue marker at the lower right.
#include <QList>
#include <QPixmap>

namespace treepicture {
constexpr int Desktop = 1;
constexpr int Documents = 2;
constexpr int Unused = 3;
constexpr int OtherDrive = 4;
constexpr int OtherDriveSelected = 5;
constexpr int OtherDriveOnPath = 6;
constexpr int FixedDisk = 7;
constexpr int FixedDiskSelected = 8;
constexpr int FixedDiskOnPath = 9;
constexpr int CdDrive = 10;
constexpr int CdDriveSelected = 11;
constexpr int CdDriveOnPath = 12;
constexpr int ClosedFolder = 13;
constexpr int OpenFolder = 14;
constexpr int FolderSelected = 15;
constexpr int FolderOnPath = 16;
constexpr int DocumentsSelected = 17;
constexpr int DocumentsOnPath = 18;
constexpr int DesktopSelected = 19;
constexpr int DesktopOnPath = 20;
constexpr int Count = 20;

// The colour of the on-the-path marker.
constexpr QRgb MarkerColour = 0xFF1E5AC8;
} // namespace treepicture

// The pictures in number order (element 0 is picture 1).
QList<QPixmap> FolderTreePictures();
