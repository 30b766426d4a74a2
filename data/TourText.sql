-- The guided tour's text: what the guide says, line by line. At the lines
-- 20 to 90 the guide first moves or gestures towards what the line is about.
INSERT INTO HelpFile (HelpID, HelpLine, HelpText) VALUES
('Main', 10, 'Quorvane shows the pictures, videos and music of a folder or an album as thumbnails.'),
('Main', 15, 'Let me show you around its windows.'),
('Main', 20, 'Down here the count tells you how many files of this kind the folder or album holds.'),
('Main', 25, 'The three tabs above the thumbnails hold the pictures, the videos and the audio files.'),
('Main', 30, 'Click a thumbnail once to select it, twice to open it in a window of its own.'),
('Main', 35, 'Press the right mouse button on a thumbnail for its file commands: rename, copy, move, delete, print and more.'),
('Main', 40, 'These are the thumbnails themselves.'),
('Main', 41, 'Rest the pointer on one to see its file data; turn this off in the options if you like.'),
('Main', 42, 'The scroll bar at the right pages through a long folder; the mouse wheel does too.'),
('Main', 50, 'Above them the tabs switch between pictures, videos and audio files.'),
('Main', 51, 'Each tab keeps its own selection and page.'),
('Main', 60, 'Down here is the command bar.'),
('Main', 61, 'Its buttons open folders and albums, play CDs and DVDs, start the paint program, the player, the web browser, the sleep timer and the alarm clock.'),
('Main', 62, 'The options button sets which file types the player opens for you, and much more.'),
('Main', 70, 'The folder or album shown is named at the left of the bar.'),
('Main', 71, 'The slider beside it sets the sound volume.'),
('Main', 80, 'The windows of single pictures, videos and songs open here in the middle.'),
('Main', 90, 'That is the end of our tour.'),
('Main', 95, 'Press F1 in any window, or the question mark button, to see it again.');
