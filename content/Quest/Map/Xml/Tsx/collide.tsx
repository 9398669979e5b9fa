<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="collide" tilewidth="32" tileheight="32" tilecount="18" columns="18">
 <image source="../../../../../devdata/maps/Tileset/collide.png" width="576" height="32"/>
</tileset>
